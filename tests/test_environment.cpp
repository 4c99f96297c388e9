// The game's content is registered once, before the first case, as the game does at start-up;
// the registries as they stand then are what every case's reset puts back (see EngineTest).
#include <gtest/gtest.h>

#include "content/content.h"
#include "platform/log.h"

namespace {
class ContentEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        Log::SetEcho(false);
        RegisterContent();
    }
};

[[maybe_unused]] ::testing::Environment* const g_content = ::testing::AddGlobalTestEnvironment(new ContentEnvironment);
}  // namespace
