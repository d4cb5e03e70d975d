#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Answer {
    std::optional<int> status;
    std::string out;
    std::string err;
};

Answer answer(std::vector<std::string_view> args) {
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = answerCommandLine(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(CommandLine, NoArgumentOpensTheWindowSilently) {
    const Answer none = answer({});
    EXPECT_FALSE(none.status.has_value());
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "");
}

TEST(CommandLine, VersionAndHelpAreWrittenAndEndTheProgram) {
    const Answer version = answer({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "dayglass " DAYGLASS_VERSION "\n");
    EXPECT_EQ(version.err, "");

    const Answer help = answer({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("usage: dayglass [--help | --version | Qt options]\n"))
        << help.out;
    EXPECT_NE(help.out.find("  --version  "), std::string::npos) << help.out;
    // Those of the Type menu, the six under Other calendars among them.
    EXPECT_NE(help.out.find(" in thirteen calendars"), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");
}

// Qt reads its standard options itself once it starts.
TEST(CommandLine, QtsStandardOptionsOpenTheWindow) {
    const std::vector<std::string_view> accepted[] = {
        {"-style", "Fusion"},
        {"-style=Fusion"},
        {"-reverse"},
        {"-platform", "offscreen", "-reverse"},
        {"-display", ":1", "-geometry", "640x480+0+0"},
        {"-stylesheet=look.qss", "-widgetcount", "-platformtheme", "qt6ct"},
        {"-qwindowtitle", "--help"}, // a value, whatever it looks like
    };
    for (const auto& args : accepted) {
        SCOPED_TRACE(std::string(args.front()));
        const Answer result = answer(args);
        EXPECT_FALSE(result.status.has_value());
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "");
    }
}

TEST(CommandLine, AnyOtherArgumentIsRefusedInOneLine) {
    const struct {
        std::vector<std::string_view> args;
        std::string_view named;
    } cases[] = {
        {{"--verbose"}, "--verbose"},
        {{"-platform"}, "-platform"},
        {{"1995"}, "1995"},
        {{"--help="}, "--help="},
        {{"--version", "extra"}, "extra"},
        {{"--help", "--version"}, "--version"},
        {{"file.txt", "--help"}, "file.txt"},
        {{"-style"}, "-style"}, // its value missing
        {{"-style="}, "-style="},
        {{"-platform=offscreen"}, "-platform=offscreen"},
        {{"-reverse", "1995"}, "1995"},
        {{"--help", "-reverse"}, "-reverse"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(std::string(refused.named));
        const Answer result = answer(refused.args);
        EXPECT_EQ(result.status, exitRefusedArgument);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "dayglass: unknown argument '" + std::string(refused.named) +
                                  "' (try dayglass --help)\n");
    }
}

} // namespace
