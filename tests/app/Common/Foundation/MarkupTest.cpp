#include "app/Common/Foundation/Markup.h"

#include "tests/support/QtSupport.h"

namespace skrim::test {
namespace {

TEST(Markup, EntityTablesAreSortedAndComplete)
{
    EXPECT_EQ(shortHtmlEntities().size(), 33u);
    EXPECT_EQ(fullHtmlEntities().size(), 253u);
    for (const auto table : {shortHtmlEntities(), fullHtmlEntities()})
        EXPECT_TRUE(std::ranges::is_sorted(table, std::ranges::less_equal(), &HtmlEntity::unit));
    EXPECT_EQ(fullHtmlEntities().front().unit, 34);
    EXPECT_EQ(fullHtmlEntities().back().text, u"&diams;");
}

TEST(Markup, Escaping)
{
    EXPECT_EQ(jn_stringByEscapingForHTML("<a&\"'>é€"), "&lt;a&amp;&quot;&apos;&gt;é&euro;");
    EXPECT_EQ(jn_stringByEscapingForAsciiHTML("é中 x\u00a0"), "&eacute;&#20013; x&nbsp;");
    EXPECT_EQ(jn_stringByEscapingForAsciiHTML("😀"), "&#55357;&#56832;");
    EXPECT_EQ(jn_stringByEscapingForHTML(""), "");

    for (const auto& [escaped, plain] : {std::pair<QString, QString>{"&#65;&#x41;&#X42;&lt;", "AAB<"},
                                         {"&#0;&#65536;&#65535;&LT;&abcd;", "&#0;&#65536;&#65535;&LT;&abcd;"},
                                         {"&amp;lt;", "&lt;"},
                                         {"a &amp b; c", "a &amp b; c"}, // ";" beyond the length
                                         {"&am&lt;", "&am<"},
                                         {"&#x;&#;&#-5;&#x-5;&#1a;", "&#x;&#;&#-5;&#x-5;&#1a;"},
                                         {"&# 66;&#+67;", "BC"},
                                         {"&#0000065;&#00000065;", "A&#00000065;"}, // ten characters at the most
                                         {"&eacute;t&eacute;", "été"},
                                         {"no references", "no references"},
                                         {"&", "&"},
                                         {"&&;;", "&&;;"}})
        EXPECT_EQ(jn_stringByUnescapingFromHTML(escaped), plain) << escaped.toStdString();

    // Each "&" looks for its ";" only as far as the next "&": four million of them, with no ";" between, took longer
    // than the test may run when each looked on to the end of the text.
    const QString ampersands = QString(4'000'000, u'&');
    EXPECT_EQ(jn_stringByUnescapingFromHTML(ampersands + "&lt;"), ampersands + "<");
}

TEST(Markup, LineBreaksAndWhiteSpace)
{
    EXPECT_EQ(jn_stringWithNewLinesAsBRs("a\r\nb"), "a<br />b");
    EXPECT_EQ(jn_stringWithNewLinesAsBRs("a\n\nb"), "a<br /><br />b");
    EXPECT_EQ(jn_stringWithNewLinesAsBRs("a\n\r\nb"), "a<br /><br /><br />b");
    EXPECT_EQ(jn_stringWithNewLinesAsBRs("a\r\n\r\nb\u2028"), "a<br /><br />b<br />");
    EXPECT_EQ(jn_stringByRemovingNewLinesAndWhitespace("   two\t\nwords   "), "two words");
    EXPECT_EQ(jn_stringByRemovingNewLinesAndWhitespace(" \n "), "");
}

TEST(Markup, LinksAndTags)
{
    EXPECT_EQ(jn_stringByLinkifyingURLs("see https://example.org/a?b=1 now"),
              R"(see <a href="https://example.org/a?b=1" class="linkified">https://example.org/a?b=1</a> now)");
    EXPECT_EQ(jn_stringByLinkifyingURLs(R"(<a href="http://example.org">x</a>)"),
              R"(<a href="http://example.org">x</a>)");
    EXPECT_EQ(jn_stringByLinkifyingURLs("http://localhost"), "http://localhost");

    EXPECT_EQ(jn_stringByStrippingTags("a <b>bold</b> word"), "a bold word");
    EXPECT_EQ(jn_stringByStrippingTags("x<b>y</b>z"), "x y z");
    EXPECT_EQ(jn_stringByStrippingTags("x<em>y</em>z<span>!</span>"), "xyz!");
    EXPECT_EQ(jn_stringByStrippingTags(R"(go <a href="/">home</a>)"), "go home");
    EXPECT_EQ(jn_stringByStrippingTags(R"(go<a href="/">home</a>)"), "go home");
    EXPECT_EQ(jn_stringByStrippingTags("1 < 2 and more"), "1 < 2 and more");
    EXPECT_EQ(jn_stringByStrippingTags("no tags  here"), "no tags  here");
}

TEST(Markup, PlainText)
{
    for (const auto& [html, plain] : {std::pair<QString, QString>{"<p>One</p><p>Two</p>", "One Two"},
                                      {"a <b>bold</b>, <em>em</em>phasis", "a bold, emphasis"},
                                      {"x<!-- a comment -->y<script>var a = '<p>';</script>z", "xyz"},
                                      {"Fish &amp; chips&nbsp;&#33;", "Fish & chips\u00a0!"},
                                      {"  lots \n\t of   space  ", "lots of space"},
                                      {"line<br/>break</div>", "linebreak"}, // only closing tags leave a blank
                                      {"<p>end</p>", "end"},
                                      {"<!-- never closed", ""},
                                      {"<", ""},
                                      {"</", ""}})
        EXPECT_EQ(jn_stringByConvertingHTMLToPlainText(html), plain) << html.toStdString();
}

TEST(Markup, XmlAsMaps)
{
    const auto document = jn_XMLDictionary(R"(<root a="1"><item>x</item><item>y</item><one b="2"/></root>)");
    ASSERT_TRUE(document);
    const QVariantMap root = document->value("root").toMap();
    EXPECT_EQ(document->size(), 1);
    EXPECT_EQ(root.value("a"), "1");
    EXPECT_EQ(root.value("item"), (QVariantList{QVariantMap{{"text", "x"}}, QVariantMap{{"text", "y"}}}));
    EXPECT_EQ(root.value("one"), (QVariantMap{{"b", "2"}}));

    // Character data lands in the element that ends next, white space included.
    const auto spaced = jn_XMLDictionary("<r>\n <i>x</i>\n <i><![CDATA[<y>]]>&amp;</i>\n</r>");
    ASSERT_TRUE(spaced);
    const QVariantList items = spaced->value("r").toMap().value("i").toList();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].toMap().value("text"), "\n x");
    EXPECT_EQ(items[1].toMap().value("text"), "\n <y>&");
    EXPECT_EQ(spaced->value("r").toMap().value("text"), "\n");

    for (const char* broken : {"", "<a>", "<a></b>", "<a><b></a></b>", "text", "<a x='1' x='2'/>", "<a/><b/>"})
        EXPECT_FALSE(jn_XMLDictionary(broken)) << broken;
    EXPECT_TRUE(jn_XMLDictionary(QString("<a>").repeated(512) + QString("</a>").repeated(512)));
    EXPECT_FALSE(jn_XMLDictionary(QString("<a>").repeated(513) + QString("</a>").repeated(513)));

    // A list grows in place: half a million elements of one name took longer than the test may run when each was
    // filed by copying the list.
    const auto wide = jn_XMLDictionary("<r>" + QString("<i/>").repeated(500'000) + "</r>");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->value("r").toMap().value("i").toList().size(), 500'000);
}

} // namespace
} // namespace skrim::test
