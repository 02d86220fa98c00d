// A small seeded campaign over every loader, in the test command and under the sanitizers;
// velmor-fuzz runs the long one.
#include "velmor-fuzz/fuzz_loaders.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace {

TEST(FuzzLoaders, ABoundedSeededCampaignFindsNothing) {
  for (uint64_t seed : {20240611u, 7u}) {
    TTempFolder tmp;
    ::testing::internal::CaptureStderr();
    const TFuzzReport r = fuzzLoaders(seed, 300, tmp.path());
    ::testing::internal::GetCapturedStderr();
    for (const std::string& f : r.failures) ADD_FAILURE() << f;
    EXPECT_GT(r.accepted, 0u);
    EXPECT_GT(r.cases, r.accepted);
  }
}

}  // namespace
