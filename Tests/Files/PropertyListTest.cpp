#include "Engine/Files/PropertyList.h"

#include "Tests/Support/Engine/EngineTest.h"

namespace obrin {
namespace {

using PropertyListTest = EngineTest;

std::string repeated(std::string_view text, int count)
{
    std::string result;
    while (count-- > 0) {
        result += text;
    }
    return result;
}

TEST_F(PropertyListTest, EveryValueSurvivesExactly)
{
    const Value value = ValueMap{
        {"reals", ValueVector{0.1 + 0.2, 1e-300, -1.7976931348623157e308, 5.0, 1'718'452'800.123}},
        {"integers", ValueVector{0, -1, std::int64_t{9'007'199'254'740'993}}},
        {"texts", ValueVector{"", " ", " a\n\tb\r\n", "<&>\"]]>", "鍵🔑", "\x01", "12"}},
        {"<odd key>", ValueMap{{"", true}, {" ", false}, {"map", ValueMap()}, {"list", ValueVector()}}},
    };
    EXPECT_EQ(propertyList::parse(propertyList::serialize(value), "test"), value);
}

TEST_F(PropertyListTest, NullKeepsItsPlaceInAListAndLeavesAMap)
{
    const Value value = ValueMap{{"gone", Value()}, {"list", ValueVector{Value(), 1}}};
    EXPECT_EQ(propertyList::parse(propertyList::serialize(value), "test"),
              Value(ValueMap{{"list", ValueVector{"", 1}}}));
}

TEST_F(PropertyListTest, ReadsWhatOtherToolsWrite)
{
    const Value value = propertyList::parse(R"(<?xml version="1.0" encoding="UTF-8"?>
        <!DOCTYPE plist SYSTEM "plist.dtd">
        <plist version="1.0"><dict>
            <!-- a note -->
            <key>count</key> <integer> +3 </integer>
            <key>empty</key> <array> </array>
            <key>picture</key> <data>AAEC</data>
            <key>text</key> <string>a<![CDATA[<b>]]></string>
        </dict></plist>)",
                                            "test");
    EXPECT_EQ(value, Value(ValueMap{{"count", 3}, {"empty", ValueVector()}, {"picture", "AAEC"}, {"text", "a<b>"}}));
}

TEST_F(PropertyListTest, ABadOneIsNullAndReportedByName)
{
    const std::string cases[] = {
        "",
        std::string("\0\xff\xfe junk", 8),
        "<html><body/></html>",
        "<plist/>",
        "<plist><dict><key>a</key><string>cut o",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>a</string><true/></dict></plist>",
        "<plist><array><true/><thing/></array></plist>",
        "<plist><integer>1.5</integer></plist>",
        "<plist><integer>99999999999999999999</integer></plist>",
        "<plist><real/></plist>",
        "<plist>" + repeated("<array>", 200'000) + repeated("</array>", 200'000) + "</plist>",
        "<plist><string>" + std::string(65 << 20, 'x') + "</string></plist>",
    };
    for (const std::string& xml : cases) {
        SCOPED_TRACE(xml.substr(0, 60));
        clearLog();
        EXPECT_TRUE(propertyList::parse(xml, "bad.plist").isNull());
        EXPECT_THAT(warnings(), testing::ElementsAre(testing::HasSubstr("bad.plist")));
    }
}

} // namespace
} // namespace obrin
