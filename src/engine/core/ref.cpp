#include "engine/core/ref.hpp"

#include <atomic>
#include <memory>

namespace Roviraz {
namespace {

// Only the order of serials matters, so worlds can draw from one counter without affecting each other.
std::atomic<uint64_t> lastSerial;

} // namespace

void Lifeline::Release(Lifeline* line) noexcept {
    if (--line->users == 0) std::default_delete<Lifeline>()(line);
}

Referable::Referable() : lifeline(std::make_unique<Lifeline>().release()) {
    lifeline->serial = ++lastSerial;
}

Referable::~Referable() {
    Expire();
    Lifeline::Release(lifeline);
}

} // namespace Roviraz
