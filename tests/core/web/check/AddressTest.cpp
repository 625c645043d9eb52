#include "web/address/Address.h"
#include "web/address/RelativeReference.h"

#include <gtest/gtest.h>

#include <array>

namespace quillmark::web::test {
namespace {

std::string described(const Address& address) {
    static constexpr std::array Names = {"",          "above ",  "other site ", "other scheme ",
                                         "computer ", "nowhere "};
    std::string text = Names.at(static_cast<std::size_t>(address.leads));
    text += address.leads == Leads::IntoSite ? address.path : "";
    return address.fragment ? text + " #" + std::string(*address.fragment) : text;
}

TEST(Addresses, ResolveAsBrowsersDo) {
    // From docs/page.html of https://own.example/.
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"", "docs/page.html"},
        {"#x", "docs/page.html #x"},
        {"?q#x:~:text=y", "docs/page.html #x"},
        {"a", "docs/a"},
        {"./", "docs/"},
        {".", "docs/"},
        {"..", ""},
        {"../..", "above "},
        {"%2E%2e/%2e", ""},
        {"...", "docs/..."},
        {"a//b", "docs/a/b"},
        {"a/./../b/", "docs/b/"},
        {"/x\\y", "x/y"},
        {"\\\\b.example\\x", "other site "},
        {"///b.example", "other site "},
        {" \t a\nb ", "docs/ab"},
        {"a%00b", "docs/a%00b"},
        {"a b%zz%", "docs/a b%zz%"},
        {"HTTPS://OWN.example:443/x?y#z", "x #z"},
        {"http://own.example", ""},
        {"https://own.example:8443/", "other site "},
        {"https://me:secret@own.example/x", "x"},
        {"https:a", "docs/a"},
        {"//own.example/x", "x"},
        {"https://own.example.", "other site "},
        {"https://[::1]:80/", "other site "},
        {"https://[::1/", "nowhere "},
        {"https://1.2.3.256/", "nowhere "},
        {"https://1.2.3.08/", "nowhere "},
        {"https://255.2.3.255/", "other site "},
        {"https://0x7f.1/", "other site "},
        {"https://a b/", "nowhere "},
        {"https://a%3Cb/", "nowhere "},
        {"https://%E2%82%AC.example/", "other site "},
        {"https://a:99999/", "nowhere "},
        {"https://", "nowhere "},
        {"c:/x", "computer "},
        {"C|/x", "computer "},
        {"FILE:x", "computer "},
        {"tel:1", "other scheme "},
        {"ftp://own.example/x", "other scheme "},
        {"1a:b", "docs/1a:b"},
        {"a/b:c", "docs/a/b:c"},
    };
    const Addresses addresses(parseSiteUrl("https://own.example/"));
    const Base base = addresses.baseOf("docs/page.html", std::nullopt);
    Address address;
    for (const auto& [reference, expected] : rows) {
        addresses.resolve(reference, base, address);
        EXPECT_EQ(described(address), expected) << reference;
    }
}

TEST(Addresses, WriteTheReferenceToAFile) {
    EXPECT_EQ(relativeReference("index.html", "a b/c%.html"), "a%20b/c%25.html");
    EXPECT_EQ(relativeReference("index.html", "c|"), "c%7C"); // "c|" is a drive to browsers.
    EXPECT_EQ(relativeReference("docs/x/a.html", "docs/y/b.html"), "../y/b.html");
    EXPECT_EQ(relativeReference("docs/a.html", "docs/"), "./");
    EXPECT_EQ(relativeReference("docs/a.html", "do/b.html"), "../do/b.html");
    EXPECT_EQ(relativeReference("a.html", "b:c.html"), "./b:c.html");
}

} // namespace
} // namespace quillmark::web::test
