/*
 * Makes a test of each entry in tests/routes, so that a script added there is played without a
 * change here.
 */
#include "support/GameTest.h"

namespace hexfront {
namespace {

namespace fs = std::filesystem;

const fs::path kRoutes = fs::path(HEXFRONT_SOURCE_DIR) / "tests" / "routes";

// The stem both finds the script again and names its test, and GoogleTest takes only letters,
// digits and underscores in such a name.
std::vector<std::string> RouteNames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& route : fs::directory_iterator(kRoutes))
        names.push_back(route.path().stem());
    return names;
}

/// Plays each script of tests/routes on a fresh installation.
class Route : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(Route, Plays) {
    const std::string script = RouteScript(GetParam());
    ASSERT_FALSE(script.empty());
    Launch();
    Drive(script);
}

INSTANTIATE_TEST_SUITE_P(, Route, testing::ValuesIn(RouteNames()),
                         [](const auto& route) { return route.param; });

}  // namespace
}  // namespace hexfront
