/*
 * Turns the raw bytes of a live-score page into its visible text lines. seitenZeilen decodes the
 * bytes to UTF-8 with the charset named in the Content-Type value and parses them with libxml2's
 * recovering HTML parser. When the header names no charset, it looks for a charset in the page's
 * <meta> and, if that changes the text, decodes and parses once more. koerperZeilen then walks the
 * body in document order without recursion (finde, metaZeichensatz and it share danach for the
 * step past a subtree) and feeds text nodes into a Zeilensammler, whose lines are closed by block
 * elements and <br>.
 */
#include "live/seitentext.h"

#include "common/text.h"
#include "pools/reihendateien.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace remis {

namespace {

// Element names compare without regard to ASCII case, so "BR" matches "br"; a node without a name
// never matches.
bool nameIst(const xmlNode* n, const char* name) {
    return n->name != nullptr && xmlStrcasecmp(n->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

bool einer(const xmlNode* n, std::initializer_list<const char*> namen) {
    return std::any_of(namen.begin(), namen.end(), [n](const char* name) { return nameIst(n, name); });
}

// Elements whose text is not shown in the body.
bool unsichtbar(const xmlNode* n) {
    return einer(n, {"head", "script", "style", "noscript", "template", "title"});
}

// Block elements end the line before and after them; everything else continues it. Table cells
// continue the line too (the live pages put minute, pairing and score side by side), rows end it.
bool block(const xmlNode* n) {
    return einer(n,
                 {"address", "article", "aside",  "blockquote", "body", "caption", "center",   "dd",
                  "details", "dialog",  "dir",    "div",        "dl",   "dt",      "fieldset", "figcaption",
                  "figure",  "footer",  "form",   "h1",         "h2",   "h3",      "h4",       "h5",
                  "h6",      "header",  "hgroup", "hr",         "html", "legend",  "li",       "main",
                  "menu",    "nav",     "ol",     "p",          "pre",  "section", "summary",  "table",
                  "tbody",   "tfoot",   "thead",  "tr",         "ul",   "option"});
}

// Returns the content of the first child of the first attribute with that name (case ignored) that
// has such content; nullptr when there is none.
const char* attribut(const xmlNode* n, const char* name) {
    for (const xmlAttr* a = n->properties; a != nullptr; a = a->next)
        if (a->name != nullptr && xmlStrcasecmp(a->name, reinterpret_cast<const xmlChar*>(name)) == 0 &&
            a->children != nullptr && a->children->content != nullptr)
            return reinterpret_cast<const char*>(a->children->content);
    return nullptr;
}

struct DokLoeschen {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Dokument = std::unique_ptr<xmlDoc, DokLoeschen>;

// The parser is initialised once per process through a function-local static. The options keep
// broken markup from stopping the parse or being reported, forbid network access, and ignore
// encoding hints in the page, because the text handed in is already UTF-8, as the "UTF-8" argument
// says.
Dokument parsen(const std::string& utf8) {
    static const bool bereit = [] {
        xmlInitParser();
        return true;
    }();
    (void)bereit;
    const int optionen = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET |
                         HTML_PARSE_IGNORE_ENC | HTML_PARSE_COMPACT;
    return Dokument(htmlReadMemory(utf8.data(), static_cast<int>(utf8.size()), nullptr, "UTF-8", optionen));
}

// The next node in document order after n's subtree, below `wurzel`; `verlassen` is called for
// every element left on the way.
template <typename F> const xmlNode* danach(const xmlNode* n, const xmlNode* wurzel, F verlassen) {
    // Climbs from n until a node on the way has a next sibling; every element climbed into, but
    // not wurzel, is reported as left, while n itself is not. Example: for <div><p>a</p></div><hr>
    // with n the text "a", p and then div are reported and hr is returned. Reaching wurzel or the
    // top gives nullptr.
    while (n != nullptr && n != wurzel) {
        if (n->next != nullptr) return n->next;
        n = n->parent;
        if (n != nullptr && n != wurzel && n->type == XML_ELEMENT_NODE) verlassen(n);
    }
    return nullptr;
}

// The first element named `name` below n (document order), or nullptr.
const xmlNode* finde(const xmlNode* wurzel, const char* name) {
    // Depth-first: into the children when there are any, else on to the node after the subtree.
    for (const xmlNode* n = wurzel->children; n != nullptr;) {
        if (n->type == XML_ELEMENT_NODE && nameIst(n, name)) return n;
        n = n->children != nullptr ? n->children : danach(n, wurzel, [](const xmlNode*) {});
    }
    return nullptr;
}

// The charset a <meta> of the page names, "" when none does.
std::string metaZeichensatz(const xmlDoc* doc) {
    // The walk starts at the document node, so a <meta> in head or body counts; the first meta
    // with a charset attribute, or with a content-type http-equiv whose content names a charset,
    // decides. A blank charset attribute gives "", which is then read as UTF-8.
    const xmlNode* wurzel = reinterpret_cast<const xmlNode*>(doc);
    for (const xmlNode* n = wurzel->children; n != nullptr;) {
        if (n->type == XML_ELEMENT_NODE && nameIst(n, "meta")) {
            if (const char* cs = attribut(n, "charset")) return asciiKlein(trimmen(cs));
            const char* equiv = attribut(n, "http-equiv");
            const char* inhalt = attribut(n, "content");
            if (equiv != nullptr && inhalt != nullptr && asciiKlein(trimmen(equiv)) == "content-type") {
                std::string z = zeichensatzAus(inhalt);
                if (!z.empty()) return z;
            }
        }
        n = n->children != nullptr ? n->children : danach(n, wurzel, [](const xmlNode*) {});
    }
    return {};
}

// The empty name counts as UTF-8, so a page that names no charset anywhere goes to alsUtf8.
bool istUtf8Name(const std::string& z) {
    return z.empty() || z == "utf-8" || z == "utf8" || z == "unicode-1-1-utf-8";
}

// Latin-1 and ASCII labels mean Windows-1252 on the web (as every browser reads them).
bool istCp1252Name(const std::string& z) {
    return z == "windows-1252" || z == "cp1252" || z == "iso-8859-1" || z == "iso8859-1" || z == "latin1" ||
           z == "l1" || z == "us-ascii" || z == "ascii" || z == "iso_8859-1" || z == "x-cp1252";
}

// The bytes in the named charset as UTF-8; "" and false when the charset is unknown or the
// bytes do not convert.
bool mitIconv(std::string_view bytes, const std::string& zeichensatz, std::string& utf8) {
    // iconv_open gives (iconv_t)-1 for a charset it does not know. The output buffer holds four
    // bytes per input byte plus 16; any conversion error, including input that ends inside a
    // character, returns -1 and discards the whole result.
    iconv_t cd = iconv_open("UTF-8", zeichensatz.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    utf8.assign(bytes.size() * 4 + 16, '\0');
    char* ein = const_cast<char*>(bytes.data());
    std::size_t einRest = bytes.size();
    char* aus = utf8.data();
    std::size_t ausRest = utf8.size();
    const std::size_t r = iconv(cd, &ein, &einRest, &aus, &ausRest);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1)) return false;
    // Keeps only the bytes written; the result must still be valid UTF-8 to be used.
    utf8.resize(utf8.size() - ausRest);
    return istUtf8(utf8);
}

// Latin-1 and ASCII labels use the built-in Windows-1252 table without iconv; UTF-8 names, and
// charsets iconv cannot read, end in alsUtf8.
std::string dekodieren(std::string_view bytes, const std::string& zeichensatz) {
    if (istCp1252Name(zeichensatz)) return cp1252ZuUtf8(bytes);
    std::string utf8;
    if (!istUtf8Name(zeichensatz) && mitIconv(bytes, zeichensatz, utf8)) return utf8;
    return alsUtf8(bytes);
}

// Collects the lines: whitespace runs become one blank, a line is trimmed as it is built.
class Zeilensammler {
public:
    // Bytes below 33 and the UTF-8 no-break space (C2 A0) only set a pending blank, written before
    // the next visible byte and only once the line has text; so runs collapse and lines never
    // start or end with a blank. The flag survives between calls: texts "a" and " b" give "a b",
    // texts "a" and "b" give "ab".
    void text(const char* t) {
        for (const char* p = t; *p != '\0'; ++p) {
            const auto b = static_cast<unsigned char>(*p);
            if (b < 33) {
                m_blank = true;
            } else if (b == 0xC2 && static_cast<unsigned char>(p[1]) == 0xA0) { // no-break space
                m_blank = true;
                ++p;
            } else {
                if (m_blank && !m_zeile.empty()) m_zeile += ' ';
                m_blank = false;
                m_zeile += *p;
            }
        }
    }
    // An empty line is dropped, and the pending blank is reset so whitespace before a line end is
    // not carried into the next line.
    void zeilenende() {
        if (!m_zeile.empty()) m_zeilen.push_back(std::move(m_zeile));
        m_zeile.clear();
        m_blank = false;
    }
    std::vector<std::string> ergebnis() {
        zeilenende();
        return std::move(m_zeilen);
    }

private:
    std::vector<std::string> m_zeilen;
    std::string m_zeile;
    bool m_blank = false;
};

// Elements in unsichtbar are passed over with their subtree, since hinein stays false. A block
// element ends the line when entered and, through verlassen, when left: a childless one at once,
// others when danach climbs out. Example: "<p>x</p>y<br>z" gives "x", "y", "z".
std::vector<std::string> koerperZeilen(const xmlDoc* doc) {
    // Without a body element the page has no lines.
    const xmlNode* koerper = finde(reinterpret_cast<const xmlNode*>(doc), "body");
    Zeilensammler s;
    if (koerper == nullptr) return s.ergebnis();
    const auto verlassen = [&s](const xmlNode* e) {
        if (block(e)) s.zeilenende();
    };
    for (const xmlNode* n = koerper->children; n != nullptr;) {
        bool hinein = false;
        if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
            if (n->content != nullptr) s.text(reinterpret_cast<const char*>(n->content));
        } else if (n->type == XML_ELEMENT_NODE && !unsichtbar(n)) {
            if (nameIst(n, "br") || block(n)) s.zeilenende();
            hinein = n->children != nullptr;
            if (!hinein) verlassen(n);
        }
        n = hinein ? n->children : danach(n, koerper, verlassen);
    }
    return s.ergebnis();
}

} // namespace

// Tries each "charset" in the lower-cased value until one is followed, after blanks and tabs, by
// '='. The value skips blanks, tabs and quotes and ends at ';', a quote, blank or tab. Example:
// "text/html; charset = \"ISO-8859-1\"" gives "iso-8859-1"; "charset=" gives "" and ends the
// search.
std::string zeichensatzAus(std::string_view inhaltstyp) {
    const std::string k = asciiKlein(inhaltstyp);
    std::size_t p = k.find("charset");
    while (p != std::string::npos) {
        std::size_t i = p + 7;
        while (i < k.size() && (k[i] == ' ' || k[i] == '\t')) ++i;
        if (i < k.size() && k[i] == '=') {
            ++i;
            while (i < k.size() && (k[i] == ' ' || k[i] == '\t' || k[i] == '"' || k[i] == '\'')) ++i;
            std::size_t e = i;
            while (e < k.size() && k[e] != ';' && k[e] != '"' && k[e] != '\'' && k[e] != ' ' && k[e] != '\t')
                ++e;
            return k.substr(i, e - i);
        }
        p = k.find("charset", p + 7);
    }
    return {};
}

// Empty and over-size inputs give no lines without being parsed.
std::vector<std::string> seitenZeilen(std::string_view html, std::string_view inhaltstyp) {
    if (html.empty() || html.size() > kMaxSeitengroesse) return {};
    std::string zeichensatz = zeichensatzAus(inhaltstyp);
    // A first reading finds the page's own <meta> (its markup is ASCII in every charset we read).
    std::string utf8 = dekodieren(html, zeichensatz);
    Dokument doc = parsen(utf8);
    if (!doc) return {};
    // A header charset wins and the meta is not read. A second parse happens only when the meta
    // names a non-UTF-8 charset and decoding with it changes the text: with <meta
    // charset="iso-8859-1"> and no header charset, the first pass goes through alsUtf8 and the
    // second through the Windows-1252 table.
    if (zeichensatz.empty()) {
        const std::string meta = metaZeichensatz(doc.get());
        if (!istUtf8Name(meta)) {
            std::string neu = dekodieren(html, meta);
            if (neu != utf8) {
                utf8 = std::move(neu);
                doc = parsen(utf8);
                if (!doc) return {};
            }
        }
    }
    return koerperZeilen(doc.get());
}

// Unlike seitenZeilen, no size limit is checked and no HTML is parsed.
std::vector<std::string> textdateiZeilen(std::string_view bytes) {
    return textZeilen(alsUtf8(bytes));
}

} // namespace remis
