/*
 * Tests the repair pass alone, then XmlDocument on top of it. The first two tests compare repaired
 * text and the reported lines; the others check parsing, error positions, queries and how long
 * elements stay usable.
 */
#include "platform/formats/XmlDocument.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(XmlRepair, MendsTheKnownFaultsAndSaysWhere)
{
    struct Case {
        std::string_view in;
        std::string_view out;
        int line;
    };
    const Case cases[] = {
        {R"(<pic id="1"name="a"/>)", R"(<pic id="1" name="a"/>)", 1},
        {"<a>\n<pic id='1'src='x.png'></pic></a>", "<a>\n<pic id='1' src='x.png'></pic></a>", 2},
        {R"(<pic id=12 name="a"/>)", R"(<pic id="12" name="a"/>)", 1},
        {"<tip>\n\nlevel<5</tip>", "<tip>\n\nlevel&lt;5</tip>", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        RepairedXml r = repairXml(c.in);
        EXPECT_EQ(r.text, c.out);
        ASSERT_EQ(r.repairs.size(), 1u);
        EXPECT_EQ(r.repairs[0].line, c.line);
    }
}

TEST(XmlRepair, LeavesWellFormedXmlAlone)
{
    // Full of places that only look faulty: attributes without a space inside a comment and a
    // CDATA section, and '>' inside an entity value and an attribute value.
    const std::string_view good = "<?xml version=\"1.0\"?>\n<!DOCTYPE d [<!ENTITY e \"x>\">]>\n"
                                  "<!-- a<b id=\"1\"x=\"2\" --><date a=\"1\" b='2'>\n"
                                  "<![CDATA[ <x y=\"1\"z=\"2\"> ]]><p v=\"a > b\"/></date>";
    RepairedXml r = repairXml(good);
    EXPECT_EQ(r.text, good);
    EXPECT_TRUE(r.repairs.empty());
}

TEST(XmlDocument, ReadsAnElementWhoseAttributesHaveNoSpaceBetweenThem)
{
    auto doc = XmlDocument::parse(
        "<date>\n<pic id=\"9\"name=\"newMain\"src=\"main.swf\"isZip=\"swf\"/>\n</date>", "picXml.xml");
    ASSERT_TRUE(doc) << doc.error();
    XmlElement pic = doc->root().child("pic");
    EXPECT_EQ(pic.attribute("id"), "9");
    EXPECT_EQ(pic.attribute("name"), "newMain");
    EXPECT_EQ(pic.attribute("src"), "main.swf");
    EXPECT_EQ(pic.attribute("isZip"), "swf");
    // Four attributes have three gaps between them, and each gap is a repair of its own.
    ASSERT_EQ(doc->repairs().size(), 3u);
    EXPECT_EQ(doc->repairs()[0].line, 2);
    EXPECT_EQ(pic.location(), "picXml.xml:2");
}

TEST(XmlDocument, ABrokenFileIsAnErrorNamingFileAndLine)
{
    struct Case {
        std::string_view text;
        std::string_view error;
    };
    // The wrong closing tags are reported on the line where they stand, not where the element was
    // opened. For the two inputs without any element only the file name is checked.
    const Case cases[] = {
        {"<date>\n<pic id=\"1\">\n</date>\n", "newUser.xml:3: "},
        {"<date>\n<pic id=\"1\n", "newUser.xml:2: "},
        {"", "newUser.xml"},
        {"just text", "newUser.xml"},
        {"<a>\n\n\n</b>", "newUser.xml:4: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto doc = XmlDocument::parse(c.text, "newUser.xml");
        ASSERT_FALSE(doc);
        EXPECT_TRUE(doc.error().starts_with(c.error)) << doc.error();
    }
}

TEST(XmlDocument, AnswersTheGamesQueries)
{
    auto doc = XmlDocument::parse(R"(<date>
  <!-- rows -->
  <pic id="1" name="bg" src="a.png"/>
  <step id="2" kind="arrow">go <b/>on</step>
  <pic id="3" name="" src="c.jpg" isZip="true"><pic id="4"/></pic>
</date>)",
        "x.xml");
    ASSERT_TRUE(doc) << doc.error();
    XmlElement root = doc->root();
    EXPECT_EQ(root.name(), "date");

    std::vector<std::string> names;
    // The pic with id 4 must not appear, as it is a grandchild; the comment must not either.
    for (const XmlElement& row : root.children())
        names.push_back(row.name() + row.attribute("id"));
    EXPECT_EQ(names, (std::vector<std::string> {"pic1", "step2", "pic3"}));
    EXPECT_EQ(root.children("pic").size(), 2u);

    XmlElement third = root.firstChildWhere("id", "3");
    EXPECT_EQ(third.attribute("src"), "c.jpg");
    EXPECT_TRUE(third.hasAttribute("name"));
    // name="" is present but empty, which has to differ from an attribute that is missing.
    EXPECT_EQ(third.attributeIfPresent("name"), std::optional<std::string>(""));
    EXPECT_FALSE(third.attributeIfPresent("missing"));
    EXPECT_EQ(root.childrenWhere("isZip", "true").size(), 1u);
    // Only the text before <b/> is given; "on" is a later run.
    EXPECT_EQ(root.child("step").text(), "go ");
    // Three here against two from children("pic"), because the nested pic counts as well.
    EXPECT_EQ(root.descendants("pic").size(), 3u);
    EXPECT_EQ(third.attributes().size(), 4u);

    // A failed query can be queried further without a check in between.
    XmlElement none = root.child("nothing");
    EXPECT_FALSE(none);
    EXPECT_EQ(none.attribute("id"), "");
    EXPECT_TRUE(none.children().empty());
    EXPECT_FALSE(none.child("x"));
}

TEST(XmlDocument, ElementsOutliveTheirDocument)
{
    // Declared outside the block, so the document is gone when the attribute is read; the
    // element's shared pointer keeps the data alive.
    XmlElement row;
    {
        auto doc = XmlDocument::parse("<a><b id=\"7\"/></a>", "a.xml");
        ASSERT_TRUE(doc);
        row = doc->root().child("b");
    }
    EXPECT_EQ(row.attribute("id"), "7");
}

} // namespace
} // namespace platform
