/*
 * Writes a bag's item record field by field and reads it back.
 */
#include "contraband/stored_item.hpp"

namespace Roviraz {

void StoredBagItem::Write(NetWriter& writer) const {
    writer.WriteFixed(prefabAssetId);
    writer.WriteFixed<int32_t>(contrabandStars);
    writer.WriteFixed(state);
    writer.WriteFixed<int32_t>(index);
    writer.Write(hasBeenHandledBySmuggler);
}

StoredBagItem StoredBagItem::Read(NetReader& reader) {
    // The reads must keep the order of Write; a braced list guarantees that they run from left to
    // right.
    return {{reader.ReadFixed<uint32_t>(), reader.ReadFixed<int32_t>(), reader.ReadFloat(), reader.ReadFixed<int32_t>(),
             reader.Read<bool>()}};
}

} // namespace Roviraz
