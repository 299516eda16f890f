#include "services/ServicesTest.h"

#include "platform/native/desktop/Answers.h"

#include <atomic>

namespace dewdrop {

void ServicesTest::Settle()
{
    // One answer may lead to the next request.
    constexpr int kLongestChain = 3;
    for (int i = 0; i < kLongestChain; ++i) {
        const auto reached = std::make_shared<std::atomic<bool>>();
        Answer([reached] { *reached = true; });
        Await([reached] { return reached->load(); });
        Step();
    }
}

} // namespace dewdrop
