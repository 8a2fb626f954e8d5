// Libraries opened when first needed: a present one gives its functions, a missing library or function is
// said so by name rather than taking the process down.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/SharedLibrary.h"

using engine::SharedLibrary;

TEST(SharedLibrary, GivesThePresentFunctionsAndNamesWhatIsMissing) {
    SharedLibrary libc("libc.so.6");
    ASSERT_TRUE(libc.Loaded()) << libc.Error();
    auto* length = libc.Find<decltype(std::strlen)>("strlen");
    ASSERT_NE(length, nullptr) << libc.Error();
    EXPECT_EQ(length("hexfit"), 6u);
    EXPECT_TRUE(libc.Error().empty());
    EXPECT_EQ(libc.Find<void()>("hexfit_no_such_function"), nullptr);
    EXPECT_NE(libc.Error().find("hexfit_no_such_function"), std::string::npos) << libc.Error();

    SharedLibrary missing("libhexfit-missing.so.0");
    EXPECT_FALSE(missing.Loaded());
    EXPECT_NE(missing.Error().find("libhexfit-missing.so.0"), std::string::npos) << missing.Error();
    EXPECT_EQ(missing.Find<void()>("strlen"), nullptr);
}
