#include <gmock/gmock.h>

#include <map>
#include <random>

#include "replication/net_id_table.hpp"

namespace Roviraz {
namespace {

/// Ids that share their low bits with others, some at the end of the array so that their runs wrap to its start.
std::vector<uint32_t> CrowdedIds() {
    std::vector<uint32_t> ids;
    for (uint32_t lap = 0; lap < 6; ++lap)
        for (uint32_t low : {1u, 2u, 3u, 62u, 63u}) ids.push_back(lap * 64 + low);
    return ids;
}

void ExpectSameAs(const NetIdTable<int>& table, const std::map<uint32_t, int>& filed,
                  const std::vector<uint32_t>& ids) {
    ASSERT_EQ(table.Size(), filed.size());
    for (uint32_t id : ids) {
        const int* found = table.Find(id);
        const auto expected = filed.find(id);
        if (expected == filed.end())
            EXPECT_EQ(found, nullptr) << "id " << id;
        else
            EXPECT_THAT(found, testing::Pointee(expected->second)) << "id " << id;
    }
    std::map<uint32_t, int> walked;
    table.ForEach([&](uint32_t id, int value) { walked.emplace(id, value); });
    EXPECT_EQ(walked, filed);
}

TEST(NetIdTable, FindsWhatIsFiledAcrossCollidingIdsTakenOutInAnyOrderAndAsItGrows) {
    const std::vector<uint32_t> ids = CrowdedIds();
    NetIdTable<int> table;
    std::map<uint32_t, int> filed;
    std::mt19937 random(7);
    for (int step = 0; step < 2000; ++step) {
        const uint32_t id = ids[random() % ids.size()];
        if (random() % 3 == 0) {
            table.Erase(id);
            filed.erase(id);
        } else {
            table.Set(id, step);
            filed[id] = step;
        }
        ExpectSameAs(table, filed, ids);
        if (HasFailure()) return;
    }
    // Past the first array's half: it grows, and what was filed comes with it.
    std::vector<uint32_t> many = ids;
    for (uint32_t id = 1000; id < 1100; ++id) {
        many.push_back(id);
        table.Set(id, int(id));
        filed[id] = int(id);
    }
    ExpectSameAs(table, filed, many);
}

TEST(NetIdTable, IdZeroNamesNothing) {
    NetIdTable<int> table;
    table.Set(0, 5);
    table.Set(64, 6);
    EXPECT_EQ(table.Find(0), nullptr);
    EXPECT_EQ(table.Size(), 1u);
}

} // namespace
} // namespace Roviraz
