#include "ui/reader_names.h"

#include <gtest/gtest.h>

#include <string>

#include "core/hexagram_tables.h"

namespace {

TEST(ReaderNames, EveryControlGetsTheRoleOfItsKind) {
    struct Case {
        ControlId id;
        ReaderRole role;
    };
    const Case cases[] = {
        {ControlId::图片框1, ReaderRole::Grouping},        {ControlId::标签10, ReaderRole::Separator},
        {ControlId::图片溪篁软件, ReaderRole::Link},       {ControlId::链接软件主页, ReaderRole::Link},
        {ControlId::图片软件主页, ReaderRole::Link},       {ControlId::画板, ReaderRole::Graphic},
        {ControlId::编辑框卦象描述, ReaderRole::Standard}, {ControlId::按钮推演, ReaderRole::Standard},
        {ControlId::编辑框占卜内容, ReaderRole::Standard}, {ControlId::标签1, ReaderRole::StaticText},
        {ControlId::时钟官网, ReaderRole::Standard},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReaderRoleOf(RecordOf(c.id)), c.role) << RecordOf(c.id).name;
    }
}

TEST(ReaderNames, CaptionsNameTheirControlsAndThePicturesAreNamedByWhatTheyOpen) {
    EXPECT_EQ(ReaderNameOf(RecordOf(ControlId::链接软件主页)), "软件主页");
    // The globe opens the same page as the link beside it, and is called the same.
    EXPECT_EQ(ReaderNameOf(RecordOf(ControlId::图片软件主页)),
              ReaderNameOf(RecordOf(ControlId::链接软件主页)));
    EXPECT_EQ(ReaderNameOf(RecordOf(ControlId::图片溪篁软件)), "溪篁软件官网");
    EXPECT_EQ(ReaderNameOf(RecordOf(ControlId::图片框1)), "溪篁软件");
    EXPECT_EQ(ReaderNameOf(RecordOf(ControlId::标签1)), RecordOf(ControlId::标签1).text);
    EXPECT_EQ(ReaderNameOf(RecordOf(ControlId::标签10)), "");
    EXPECT_EQ(ReaderNameOf(RecordOf(ControlId::画板)), "卦象");
    // An edit box's text is its content, so it is named by what it is for.
    EXPECT_EQ(ReaderNameOf(RecordOf(ControlId::编辑框占卜内容)), "占卜内容");
    EXPECT_EQ(ReaderNameOf(RecordOf(ControlId::编辑框卦象描述)), "卦象描述");
    EXPECT_EQ(ReaderNameOf(RecordOf(ControlId::按钮推演)), "开始推演 >>>");
}

TEST(ReaderNames, TheFigureIsNamedBeforeDuringAndAfterACasting) {
    const ControlRecord& canvas = RecordOf(ControlId::画板);
    const Text description = "　　第7卦 地水师（师卦） 行险而顺\r\n\r\n　　上上卦";
    EXPECT_EQ(FigureName(canvas, FigureStage::Blank, description), "卦象");
    EXPECT_EQ(FigureName(canvas, FigureStage::Growing, description), "卦象：正在推演");
    EXPECT_EQ(FigureName(canvas, FigureStage::Cast, description), "第7卦 地水师（师卦）");
    // A description without a heading leaves the figure with its plain name.
    EXPECT_EQ(FigureName(canvas, FigureStage::Cast, "\r\n　 \r\n"), "卦象");
}

TEST(ReaderNames, TheHeadingIsTheFirstLineWithInkUpToTheBracketAfterTheName) {
    struct Case {
        Text description;
        Text heading;
    };
    const Case cases[] = {
        {"    第1卦 乾为天（乾卦） 刚健中正 上上卦\r\n\r\n正文", "第1卦 乾为天（乾卦）"},
        {"\r\n  \r\n　　第43卦 泽天夬 （夬卦） 决而能和\r\n", "第43卦 泽天夬 （夬卦）"},
        {"\t无括号的标题　 \r\n下一行", "无括号的标题"},
        {"标题（未闭合", "标题（未闭合"},
        {"", ""},
        {"\r\n\r\n", ""},
        // "哀" ends in the byte A3 and "┤" starts with A9: together they are not a bracket.
        {"\xB0\xA3\xA9\xA4 名（卦）", "\xB0\xA3\xA9\xA4 名（卦）"},
        // A lead byte cut off by the line's end does not swallow the line break.
        {"名\xB0\r\n（卦）", "名\xB0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DescriptionHeading(c.description), c.heading) << c.description;
    }
}

TEST(ReaderNames, EveryBuiltInDescriptionOpensWithItsNumberAndName) {
    CreateEmptyTables();
    FillTables();
    for (int n = 1; n <= kHexagramCount; ++n) {
        const Text heading = DescriptionHeading(EntryAt(HexagramDescriptions, n));
        const Text number = "第" + std::to_string(n) + "卦 ";
        EXPECT_EQ(heading.compare(0, number.size(), number), 0) << n;
        ASSERT_GE(heading.size(), number.size() + 4) << n;
        EXPECT_EQ(heading.substr(heading.size() - 2), "）") << n;
    }
    ReleaseTables();
}

TEST(ReaderNames, LinesAreReadFromTheTopDown) {
    struct Case {
        Text pattern;
        Text words;
    };
    const Case cases[] = {
        {"111111", "阳、阳、阳、阳、阳、阳"},
        {"010001", "阴、阳、阴、阴、阴、阳"},
        {"11111", ""},
        {"1111111", ""},
        {"11a111", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FigureLineWords(c.pattern), c.words) << c.pattern;
    }
}

}  // namespace
