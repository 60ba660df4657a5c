/*
 * Parses small texts and checks what the accessors make of them. Reading is lenient: a missing
 * member gives an empty value or the caller's fallback, and lookups can be chained through it.
 * Malformed, very deep or oversized text is refused by TryParse.
 */
#include "engine/io/json.h"

namespace morvane {
namespace {

TEST(Json, ScalarsConvertFromTheirText) {
  // Int gives 0 for what is not whole or does not fit, such as 2.50, or 4000000000, which is above
  // 2147483647. Text keeps the digits as written.
  const struct {
    const char* json;
    const char* text;
    int integer;
    double real;
    bool flag;
  } cases[] = {
      {"7", "7", 7, 7, true},
      {R"("7")", "7", 7, 7, true},
      {"2.50", "2.50", 0, 2.5, true},
      {"0", "0", 0, 0, true},
      {R"("")", "", 0, 0, false},
      {R"("False")", "False", 0, 0, false},
      {"true", "true", 0, 0, true},
      {"null", "", 0, 0, false},
      {"[1]", "", 0, 0, false},
      {"-12", "-12", -12, -12, true},
      {"4000000000", "4000000000", 0, 4e9, true},
  };
  for (const auto& expected : cases) {
    // Doubled braces are literal, so 7 becomes {"v":7}.
    const Json value = Json::Parse(fmt::format(R"({{"v":{}}})", expected.json))["v"];
    SCOPED_TRACE(expected.json);
    EXPECT_EQ(value.Text(), expected.text);
    EXPECT_EQ(value.Int(), expected.integer);
    EXPECT_EQ(value.Double(), expected.real);
    EXPECT_EQ(value.Bool(), expected.flag);
  }
}

TEST(Json, WhateverIsMissingReadsAsEmpty) {
  const Json json = Json::Parse(R"({"a":[1,2,],})");
  EXPECT_THAT(json["a"].Ints(), testing::ElementsAre(1, 2));
  EXPECT_TRUE(json["a"][2]["x"][0].IsNull());
  EXPECT_EQ(json["b"].Size(), 0u);
  EXPECT_EQ(json["b"].Int(5), 5);
}

TEST(Json, RefusesMalformedDeepAndHugeTexts) {
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // The two quotes on top of kMaxBytes letters put the text just over the limit.
  const std::string huge = '"' + std::string(Json::kMaxBytes, 'a') + '"';
  for (const std::string& text : std::vector<std::string>{"", "{", "{} x", R"({"a":})", "\"\xFF\"", deep, huge}) {
    EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 20);
  }
}

TEST(Json, WritesWhatItReadsInTheSameOrder) {
  const Json json = Json::Object({{"z", 1}, {"text", "é\"\\\n\t"}, {"list", Json::Array(std::vector{0.1f, 2.0f})}})
                        .With("z", true)
                        .With("none", {});
  // With replaces z in its first place and adds none at the end; the float prints as 0.1, without
  // the digits it would gain as a double.
  EXPECT_EQ(json.Dump(), R"({"z":true,"text":"é\"\\\n\u0009","list":[0.1,2],"none":null})");
  EXPECT_EQ(Json::Parse(json.Dump()).Dump(), json.Dump());
}

}  // namespace
}  // namespace morvane
