/*
 * Checks the hyperlink box's pure helpers and its opening path against a fake shell.
 * HyperlinkTextColour and HyperlinkTarget are checked for which input wins, and BrowserCommandLine
 * is checked over a table of registered command strings. OpenHyperlink is driven through
 * FakeShell: executeResult, classesRoot and runResult script the shell execute, the registry reads
 * and the process start, and the executed, keysRead and started vectors record what was called.
 * The fallback cases show the order: shell execute first, then the ".htm" class, then that class's
 * open command, then a start of the built command line.
 */
#include "ui/hyperlink_box.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/ui/fake_controls.h"

namespace {

const Text kAddress = "http://www.xihuang.example/info.asp?id=205";

TEST(HyperlinkBox, HoverColourWinsThenVisitedThenNormal) {
    // The three colours differ, so each expectation shows which field was chosen.
    const LinkColours colours{0x0000FF00, 0x00800080, 0x000000FF};
    EXPECT_EQ(HyperlinkTextColour(colours, false, false), colours.normal);
    EXPECT_EQ(HyperlinkTextColour(colours, false, true), colours.visited);
    EXPECT_EQ(HyperlinkTextColour(colours, true, false), colours.hover);
    // Hover wins even when the link is also visited.
    EXPECT_EQ(HyperlinkTextColour(colours, true, true), colours.hover);
}

TEST(HyperlinkBox, TargetIsTheWebAddressOrAMailtoAndEmptyWhenThereIsNoAddress) {
    EXPECT_EQ(HyperlinkTarget(LinkKind::Web, kAddress, "someone@xihuang.example"), kAddress);
    // A web link ignores the email argument, and an empty address gives an empty target.
    EXPECT_EQ(HyperlinkTarget(LinkKind::Web, "", "someone@xihuang.example"), "");
    EXPECT_EQ(HyperlinkTarget(LinkKind::Email, kAddress, "someone@xihuang.example"),
              "mailto:someone@xihuang.example");
    // An email link puts "mailto:" before the email address, ignores the web address, and gives an
    // empty target when the email is empty.
    EXPECT_EQ(HyperlinkTarget(LinkKind::Email, kAddress, ""), "");
}

TEST(HyperlinkBox, BrowserCommandIsCutAtThePlaceholderAndGetsTheAddress) {
    struct Case {
        const char* registered;
        const char* expected;  // before " " + address
    };
    // Each placeholder form, a command with no placeholder, a bare placeholder and an empty
    // command all end in the same " " + address suffix.
    const Case cases[] = {
        {"\"C:\\Program Files\\Browser\\browser.exe\" -nohome \"%1\"",
         "\"C:\\Program Files\\Browser\\browser.exe\" -nohome "},
        {"C:\\Browser\\browser.exe -url %1", "C:\\Browser\\browser.exe -url "},
        {"C:\\Browser\\browser.exe", "C:\\Browser\\browser.exe"},
        {"browser.exe %1 \"%1\"", "browser.exe %1 "},  // the quoted one is looked for first
        {"\"C:\\程序\\浏览器.exe\" \"%1\"", "\"C:\\程序\\浏览器.exe\" "},
        {"%1", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.registered);
        // For example, "C:\\Browser\\browser.exe -url %1" is cut to "C:\\Browser\\browser.exe -url
        // ", and then " " and the address are added, so two spaces come before the address.
        EXPECT_EQ(BrowserCommandLine(c.registered, kAddress), std::string(c.expected) + " " + kAddress);
    }
}

TEST(HyperlinkBox, EmptyTargetOpensNothing) {
    FakeShell shell;
    // An empty target returns false before the shell is touched: nothing is executed, read or
    // started.
    EXPECT_FALSE(OpenHyperlink(shell, ""));
    EXPECT_TRUE(shell.executed.empty());
    EXPECT_TRUE(shell.keysRead.empty());
    EXPECT_TRUE(shell.started.empty());
}

TEST(HyperlinkBox, ShellSuccessOpensTheTargetAndNeedsNoRegistry) {
    FakeShell shell;
    // 33 is just above the failure bound noted in the fallback test, so the shell execute counts
    // as success and the registry is never read.
    shell.executeResult = 33;
    EXPECT_TRUE(OpenHyperlink(shell, kAddress));
    ASSERT_EQ(shell.executed.size(), 1u);
    EXPECT_EQ(shell.executed[0].file, kAddress);
    EXPECT_EQ(shell.executed[0].parameters, nullptr);
    EXPECT_FALSE(shell.executed[0].hasDirectory);
    EXPECT_EQ(shell.executed[0].show, kShow);
    EXPECT_TRUE(shell.keysRead.empty());
    EXPECT_TRUE(shell.started.empty());
}

TEST(HyperlinkBox, ShellFailureFallsBackToTheBrowserRegisteredForWebPages) {
    struct Case {
        const char* what;
        const char* pageClass;  // nullptr: ".htm" is missing
        const char* command;    // nullptr: the command key is missing
        std::uint32_t runResult;
        const char* started;  // nullptr: nothing is started
        bool opened;
    };
    const Case cases[] = {
        {"browser starts", "htmlfile", "\"C:\\b.exe\" -nohome \"%1\"", 33,
         "\"C:\\b.exe\" -nohome  http://www.xihuang.example/info.asp?id=205", true},
        {"browser fails to start", "htmlfile", "C:\\b.exe %1", 32,
         "C:\\b.exe  http://www.xihuang.example/info.asp?id=205", false},
        {"no .htm key", nullptr, "C:\\b.exe %1", 33, nullptr, false},
        {"no command key", "htmlfile", nullptr, 33, nullptr, false},
        {"empty class", "", "C:\\b.exe %1", 33, nullptr, false},
        {"empty command", "htmlfile", "", 33, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeShell shell;
        shell.executeResult = 32;  // 32 and below are failures
        if (c.pageClass) shell.classesRoot[".htm"] = c.pageClass;
        if (c.command) {
            // With no ".htm" key the command is still stored under "htmlfile", so that case fails
            // only because the class lookup finds nothing.
            const std::string pageClass = c.pageClass ? c.pageClass : "htmlfile";
            // The key path is the class name followed by "\\shell\\open\\command".
            shell.classesRoot[pageClass + "\\shell\\open\\command"] = c.command;
        }
        // runResult uses the same bound as executeResult: 33 starts the browser and 32 fails.
        shell.runResult = c.runResult;

        EXPECT_EQ(OpenHyperlink(shell, kAddress), c.opened);
        // Each case has exactly one shell execute, and the fallback never retries it.
        EXPECT_EQ(shell.executed.size(), 1u);
        if (c.started) {
            ASSERT_EQ(shell.started.size(), 1u);
            // The started line is BrowserCommandLine's result, with the cut command, a space and
            // the address, which is why two spaces appear.
            EXPECT_EQ(shell.started[0].first, c.started);
            EXPECT_EQ(shell.started[0].second, kShow);
        } else {
            EXPECT_TRUE(shell.started.empty());
        }
    }
}

}  // namespace
