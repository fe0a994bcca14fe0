/*
 * Values go through propertyList::serialize and propertyList::parse, and the tests hold the two to
 * each other: what is written reads back the same, and what would not read back is not written.
 * Texts get most of the attention, with their escapes, line ends and encodings. A bad document
 * gives null and a warning with its name. Reader, writer and measure have to agree on how bytes
 * and values are counted, and the peak of memory is held down for large or crowded documents.
 */
#include "Engine/Files/PropertyList.h"
#include "Engine/Base/Format.h"

#include "Tests/Support/Engine/EncodedText.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/PeakMemory.h"

#include <malloc.h>

namespace obrin {
namespace {

using PropertyListTest = EngineTest;

// Doubles the result until it is long enough, so even millions of copies take few steps: "ab" five
// times grows from 2 to 4, 8 and then 10 letters.
std::string repeated(std::string_view text, std::size_t count)
{
    std::string result(text);
    // Room for the whole is taken at once, so the growth does not move the text again and again.
    result.reserve(text.size() * count);
    while (result.size() < text.size() * count) {
        // The last step appends only what is still missing. What is there always starts with whole
        // copies, so the seam fits.
        result.append(result, 0, std::min(result.size(), text.size() * count - result.size()));
    }
    // The result begins with one copy, which is wrong for a count of 0.
    return count == 0 ? std::string() : result;
}

TEST_F(PropertyListTest, EveryValueSurvivesExactly)
{
    // Each value is easily damaged on its way: 0.1 + 0.2 needs 17 digits, 5.0 must stay a real,
    // 9,007,199,254,740,993 is 2^53 + 1 and does not fit a double, "12" must stay a text, and
    // "\x01" may not stand in XML as it is.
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
    // In the list the null comes back as an empty text, so the 1 keeps its index; in the map the
    // key goes with its null.
    const Value value = ValueMap{{"gone", Value()}, {"list", ValueVector{Value(), 1}}};
    EXPECT_EQ(propertyList::parse(propertyList::serialize(value), "test"),
              Value(ValueMap{{"list", ValueVector{"", 1}}}));
}

TEST_F(PropertyListTest, ReadsWhatOtherToolsWrite)
{
    // Blanks around a number and a plus sign are accepted, notes are skipped, and CDATA is joined
    // to the text before it. Data stays the text it was written as and is not decoded.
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
    // The second case is given its length, since it starts with a zero byte and would otherwise be
    // empty. The 200,000 nested arrays would exhaust the stack of a reader that calls itself for
    // each level without a limit.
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
        // Some of these texts are many megabytes long, so only their start goes into the trace.
        SCOPED_TRACE(xml.substr(0, 60));
        clearLog();
        EXPECT_TRUE(propertyList::parse(xml, "bad.plist").isNull());
        EXPECT_THAT(warnings(), testing::ElementsAre(testing::HasSubstr("bad.plist")));
    }
}

TEST_F(PropertyListTest, ReadsTextsInTheirOwnEncoding)
{
    // Spreads each byte over a unit of `width` bytes: for a width of 2, 'a' becomes 00 61 with the
    // big end first and 61 00 otherwise. This is right for ASCII only, which is why the key in the
    // text below is written as a character reference.
    const auto wide = [](std::string_view text, int width, bool isBigEnd) {
        std::string result;
        for (const char letter : text) {
            std::string unit(width, '\0');
            unit[isBigEnd ? width - 1 : 0] = letter;
            result += unit;
        }
        return result;
    };
    const std::string xml = "<plist><array><string>a &#x1F511;</string><true/></array></plist>";
    const Value expected = ValueVector{"a 🔑", true};
    // These texts carry neither a declared encoding nor a byte order mark, so the reader has to
    // tell width and byte order from the first bytes.
    for (const auto& [width, isBigEnd] : {std::pair(2, false), {2, true}, {4, false}, {4, true}}) {
        EXPECT_EQ(propertyList::parse(wide(xml, width, isBigEnd), "wide.plist"), expected) << width << isBigEnd;
    }
    // The three bytes in front are the byte order mark of UTF-8, which must not count as content.
    EXPECT_EQ(propertyList::parse("\xef\xbb\xbf" + xml, "marked.plist"), expected);
    // Byte E9 is é in ISO-8859-1 but no valid UTF-8 here, so the declaration has to be followed.
    EXPECT_EQ(propertyList::parse("<?xml version='1.0' encoding='ISO-8859-1'?><plist><string>caf\xe9</string></plist>",
                                  "latin.plist"),
              Value("café"));
}

// Texts keep what is written between their tags, and only that, as XML reads it: every line ends in a line feed, and
// the blanks beside a note are text.
TEST_F(PropertyListTest, TextsAreReadAsXmlReadsThem)
{
    // An element inside a text is left out with its content, and blanks alone around one give an
    // empty text. Unknown or unfinished references stay as written. A reference to letter 0 drops
    // the rest of its piece, so "b" is lost and "d" after the note is kept. A bare carriage return
    // becomes a line feed, but one written as &#13; stays, since line ends are settled before
    // references are read.
    const std::pair<std::string, std::string> cases[]{
        {"<string> </string>", " "},
        {"<string> <!-- a note --> </string>", "  "},
        {"<string>\t<?note?> <![CDATA[]]>\n</string>", "\t \n"},
        {"<string><![CDATA[a]]> </string>", "a "},
        {"<string> <b/> </string>", ""},
        {"<string>a<b>hidden</b>c</string>", "ac"},
        {"<string>a<?note?>b<![CDATA[ <&> ]]>c</string>", "ab <&> c"},
        {"<string>&lt;&#65;&#x42;&amp&unknown;&#x;</string>", "<AB&amp&unknown;&#x;"},
        {"<string>&gt;&apos;&quot;&ap;&am;&amx;&g&apos</string>", ">'\"&ap;&am;&amx;&g&apos"},
        {"<string>a&</string>", "a&"},
        {"<string>a&#0;b<!-- c -->d</string>", "ad"},
        {"<string>a\r\nb\rc\n\rd\r</string>", "a\nb\nc\n\nd\n"},
        {"<string><![CDATA[a\r\nb\r]]></string>", "a\nb\n"},
        {"<string>&#13;&#10;a&#xD;</string>", "\r\na\r"},
        {"<string/>", ""},
    };
    for (const auto& [element, text] : cases) {
        EXPECT_EQ(propertyList::parse("<plist>" + element + "</plist>", "text.plist"), Value(text)) << element;
    }
    // Keys follow the same rules as texts: the line end is changed, and the blanks on both sides
    // of the note stay.
    EXPECT_EQ(propertyList::parse("<plist><dict><key>a\r\nb <!---->\t</key><true/></dict></plist>", "key.plist"),
              Value(ValueMap{{"a\nb \t", true}}));
}

// A letter 0 may not stand in XML, but a title's hint that holds one has always been shown: the letters around it are
// read, and the log says where it stood.
TEST_F(PropertyListTest, ALetterZeroInATextIsLeftOutAndNamed)
{
    // The sum starts from a std::string and adds the zero as a single character; within a plain
    // literal the text would end there.
    const std::string xml =
        std::string("<plist><dict><key>3</key><dict><key>hintArray</key><array><dict><key>en</key>") +
        "<string>Look under" + '\0' + " the mat</string></dict></array></dict></dict></plist>";
    const Value expected =
        ValueMap{{"3", ValueMap{{"hintArray", ValueVector{ValueMap{{"en", "Look under the mat"}}}}}}};
    EXPECT_EQ(propertyList::parse(xml, "flag.plist"), expected);
    // The warning gives the place as an offset in bytes from the start of the document.
    EXPECT_THAT(warnings(),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("flag.plist"), testing::HasSubstr("letter 0"),
                                                    testing::HasSubstr(std::to_string(xml.find('\0'))))));
}

// A padding text under a key that no one reads, of the letters that grow most in UTF-8 from each encoding: reading it
// makes the text once, and no other copy of it.
TEST_F(PropertyListTest, ReadsEveryEncodingWithOneCopyOfItsTexts)
{
    constexpr std::size_t fileBytes = 8 << 20;
    const struct {
        const char* encoding;
        int width;
        std::u32string_view letter;
        std::string_view inUtf8;
    } cases[]{
        {"UTF-8", 1, U"x", "x"},
        {"ISO-8859-1", 1, U"\u00e9", "\u00e9"},
        {"UTF-16", 2, U"\u3042", "\u3042"},
        {"UTF-32", 4, U"\U0001F511", "\U0001F511"},
    };
    for (const auto& [encoding, width, letter, inUtf8] : cases) {
        SCOPED_TRACE(encoding);
        // The one-byte encodings have to be declared to be told apart; the wider ones are known by
        // their bytes.
        const std::string declaration = width == 1 ? formatText("<?xml version='1.0' encoding='%s'?>", encoding) : "";
        const std::string padding = encodedText(letter, width);
        // The files are about equal in size but the texts are not: é takes one byte in ISO-8859-1
        // and two in UTF-8, so 8 MiB become 16, while the letter of the UTF-16 case goes from two
        // bytes to three and makes 12.
        const std::size_t count = fileBytes / padding.size();
        const std::string xml = declaration + encodedText(U"<plist><dict><key>padding</key><string>", width) +
                                repeated(padding, count) + encodedText(U"</string></dict></plist>", width);
        // Memory freed by the case before goes back to the system, or this one could reuse it and
        // its growth would look too small.
        malloc_trim(0);
        resetPeakMemory();
        const long before = peakMegabytes();
        const Value value = propertyList::parse(xml, "back.plist");
        const long growth = peakMegabytes() - before;
        const std::string& text = value["padding"].asString();
        EXPECT_EQ(text.size(), count * inUtf8.size());
        EXPECT_TRUE(text.starts_with(inUtf8) && text.ends_with(inUtf8));
        // A quarter more than the text and 2 megabytes are allowed. For 16 MiB that is 22, well
        // below the 32 that a second copy would need.
        EXPECT_LE(growth, static_cast<long>(text.size() >> 20) * 5 / 4 + 2);
        EXPECT_THAT(warnings(), testing::IsEmpty());
    }
}

// Every value counts, lists and maps too, and elements that a text leaves out; keys do not.
TEST_F(PropertyListTest, TakesValuesUpToTheBoundAndStopsPastIt)
{
    // The dict, true, the array and false make four values. In the last case the array, the string
    // and both <b/> make four as well, although the text itself would come out as "a".
    const struct {
        std::string_view xml;
        std::size_t mostValues;
        bool isRead;
    } cases[]{
        {"<array/>", 1, true},
        {"<array><true/></array>", 1, false},
        {"<dict><key>a</key><true/><key>b</key><array><false/></array></dict>", 4, true},
        {"<dict><key>a</key><true/><key>b</key><array><false/></array></dict>", 3, false},
        {"<array><string>a<b/><b/></string></array>", 3, false},
    };
    for (const auto& [xml, mostValues, isRead] : cases) {
        SCOPED_TRACE(xml);
        clearLog();
        // None of these documents holds a value that is null by itself, so null means refused.
        EXPECT_EQ(!propertyList::parse("<plist>" + std::string(xml) + "</plist>", "bounded.plist", mostValues).isNull(),
                  isRead);
        EXPECT_EQ(warnings().size(), isRead ? 0U : 1U);
    }
}

// A writer that must know beforehand whether its file will read back measures it instead of writing it.
TEST_F(PropertyListTest, AMeasureIsWhatTheWriterMakesAndWhatTheReaderCounts)
{
    // Every byte but zero, most of them no valid UTF-8 in this order, so measure and writer must
    // agree on each single byte.
    std::string everyByte;
    for (int letter = 1; letter < 256; ++letter) {
        everyByte += static_cast<char>(letter);
    }
    // A hundred levels deep, each a level further in by its indent, the widest number at every one.
    Value deep = "&";
    // Even levels wrap the value in a list and odd ones in a map, whose key needs escaping too.
    for (int level = 0; level < 100; ++level) {
        deep = level % 2 == 0 ? Value(ValueVector{deep, -1.7976931348623157e308}) : Value(ValueMap{{"<\r>", deep}});
    }
    const Value entry = ValueMap{{"type", "stampMax"}, {"coin_free", 5.0}, {"time", "202406151200"}};
    // Chosen for where a count could go wrong: nulls that vanish from a map but stay in a list,
    // empty containers, a text with a zero in its middle, and letters that grow when escaped.
    const Value values[]{
        Value(),
        Value(true),
        Value(-1.5),
        Value(std::int64_t{-9'007'199'254'740'993}),
        Value(everyByte),
        Value(std::string("cut\0here", 8)),
        Value(std::string(1'000, '&')),
        ValueVector(),
        ValueVector{Value(), ValueVector{ValueMap()}, "\r\n"},
        ValueVector{false, 0, 5e-324, 0.1 + 0.2, "<\x01\x1f\r\t\n>\"'鍵"},
        ValueMap{{"only null", Value()}},
        ValueMap{{"", ValueMap()}, {"&&&", ValueVector()}},
        ValueMap{{"", false}, {"<&>", ValueMap{{"logs", ValueVector{entry, entry}}}}, {"gone", Value()}},
        deep,
    };
    for (const Value& value : values) {
        SCOPED_TRACE(value.describe().substr(0, 80));
        const std::string xml = propertyList::serialize(value);
        const propertyList::Measure measured = propertyList::measure(value);
        EXPECT_EQ(measured.bytes, xml.size());
        // Reading succeeds with exactly the measured count and fails with one less, so the measure
        // is neither too high nor too low.
        EXPECT_FALSE(propertyList::parse(xml, "measured.plist", measured.values).isNull());
        EXPECT_TRUE(propertyList::parse(xml, "measured.plist", measured.values - 1).isNull());
    }

    // An entry of a list inside a map: what the document grows by when the entry is added.
    ValueMap record{{"logs", ValueVector{entry}}, {"name", "x"}};
    // Measured with one entry in the list, before the second is added, so that the sum below can
    // be compared with the whole record measured anew.
    const propertyList::Measure before = propertyList::measure(record);
    record.edit("logs").editVector().push_back(entry);
    propertyList::Measure grown = before;
    // The 1 is the depth of the list inside the record; the indent of the entry, and so its bytes,
    // depend on it.
    grown += propertyList::measureEntry(entry, 1);
    EXPECT_EQ(grown.bytes, propertyList::serialize(record).size());
    EXPECT_EQ(grown.values, propertyList::measure(record).values);
}

// A title's picture list as a stranger could write it, within the size of a property list: values, or elements that
// are none, each a few letters long.
TEST_F(PropertyListTest, AListOfManyTinyElementsCostsOnlyWhatItReadUpToTheBound)
{
    constexpr long mostGrowthMegabytes = 80;
    // The two documents take about 21 and 32 million bytes, so it is not their size that makes the
    // reader refuse them.
    for (const auto& [element, count] : {std::pair<std::string_view, int>("<true/>", 3'000'000), {"<a/>", 8'000'000}}) {
        SCOPED_TRACE(element);
        const std::string xml = "<plist><array>" + repeated(element, count) + "</array></plist>";
        clearLog();
        // The document is already in memory by now, so only what the reader itself takes is
        // measured.
        resetPeakMemory();
        const long before = peakMegabytes();
        EXPECT_TRUE(propertyList::parse(xml, "back.plist").isNull());
        EXPECT_LT(peakMegabytes() - before, mostGrowthMegabytes);
        EXPECT_THAT(warnings(), testing::ElementsAre(testing::HasSubstr("back.plist")));
    }
}

TEST_F(PropertyListTest, WhatIsWrittenAtTheReadersBoundIsReadAndOneLetterMoreIsNotWritten)
{
    // The bytes of a document around an empty text. An 'a' needs no escape, so each letter adds
    // exactly one byte to this.
    const std::size_t markup = propertyList::serialize(Value("")).size();
    // The first length fills the bound to the last byte, and the second is one over.
    for (const std::size_t letters : {propertyList::largestText - markup, propertyList::largestText - markup + 1}) {
        const Value value(std::string(letters, 'a'));
        const bool fits = letters + markup <= propertyList::largestText;
        EXPECT_EQ(propertyList::isReadable(propertyList::measure(value)), fits);
        const std::optional<std::string> written = propertyList::serializeReadable(value, "bound.plist");
        // This has to stop the test on failure, since the text is taken out of the optional below.
        ASSERT_EQ(written.has_value(), fits);
        if (fits) {
            EXPECT_EQ(propertyList::parse(*written, "bound.plist"), value);
        }
    }
    // The nulls and their list together make exactly mostValuesOfAFile, as a null in a list is
    // written and counts.
    ValueVector most(mostValuesOfAFile - 1);
    EXPECT_TRUE(propertyList::isReadable(propertyList::measure(most)));
    EXPECT_FALSE(propertyList::parse(*propertyList::serializeReadable(most, "most.plist"), "most.plist").isNull());
    // One more null passes the bound by number of values, while the bytes are far from theirs.
    most.emplace_back();
    EXPECT_FALSE(propertyList::isReadable(propertyList::measure(most)));
    EXPECT_FALSE(propertyList::serializeReadable(most, "most.plist"));
}

} // namespace
} // namespace obrin
