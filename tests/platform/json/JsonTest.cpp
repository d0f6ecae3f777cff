/*
 * Checks that records declared with LS_JSON_RECORD are written as compact JSON and read back
 * equal, and that a bad document gives an error text and no value. A roster nests heroes, which
 * nest moves, so lists of records inside records are covered. The defaulted comparison operators
 * let a whole tree be checked at once, and the default member values are what a reader leaves in
 * place when a member is missing.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// The values run from 0 to 2 without a gap, which matters because the enum is declared to JSON by
// its first and last value only.
enum class Form { Normal = 0, Champ = 1, Super = 2 };

// Shaped like the game's roster: members deliberately not in alphabetical order.
struct Move {
    int id = 0;
    std::string name;
    int mana = 0;
    int damage = 0;
    bool operator==(const Move&) const = default;
};
// The names stand in the same order as the members, and the writing test expects that order in the
// text.
LS_JSON_RECORD(Move, id, name, mana, damage)

struct Hero {
    int id = 0;
    // "nobody" and a true isLocked differ from an empty string and false, so a test can tell a
    // kept default from a value that was merely zeroed.
    std::string name = "nobody";
    bool isLocked = true;
    float price = 0;
    Form stateLevel = Form::Normal;
    std::vector<Move> listSkill;
    bool operator==(const Hero&) const = default;
};
LS_JSON_RECORD(Hero, id, name, isLocked, price, stateLevel, listSkill)

struct Roster {
    float version = 0;
    std::vector<Hero> charList;
    bool operator==(const Roster&) const = default;
};
LS_JSON_RECORD(Roster, version, charList)

}  // namespace

// Numbers outside the two bounds are refused on reading: 3 is reported as not one of the values
// 0..2.
LS_JSON_ENUM(Form, Form::Normal, Form::Super)

TEST(JsonRecords, WritesMembersInDeclarationOrderCompactly) {
    const Roster roster{1.5f, {Hero{7, "Kira", false, 250.0f, Form::Super, {Move{0, "Punch", 0, 10}}}}};
    // The enum is written as its number, and a whole real keeps its ".0", as in 250.0, while
    // integers have none.
    EXPECT_EQ(engine::json::write(roster),
              R"({"version":1.5,"charList":[{"id":7,"name":"Kira","isLocked":false,"price":250.0,"stateLevel":2,)"
              R"("listSkill":[{"id":0,"name":"Punch","mana":0,"damage":10}]}]})");
}

TEST(JsonRecords, NestedListsReadBackEqualInOrder) {
    Roster roster{2.0f, {}};
    for (int i = 0; i < 4; ++i) {
        // Quotes and a two-byte UTF-8 letter in the name send both escaping and non-ASCII text
        // through the round trip.
        Hero hero{i, "Hero \"" + std::to_string(i) + "\" \xC3\xA9", i % 2 == 0, 100.0f * i + 0.5f,
                  static_cast<Form>(i % 3), {}};
        // Heroes get three or four moves in turn, so a list that ended up with the wrong hero
        // would break the comparison.
        for (int k = 0; k < 3 + i % 2; ++k) hero.listSkill.push_back(Move{k, "move" + std::to_string(k), 5 * k, 7 + k});
        roster.charList.push_back(hero);
    }
    const auto back = engine::json::read<Roster>(engine::json::write(roster));
    ASSERT_TRUE(back.value) << back.error;
    EXPECT_EQ(*back.value, roster);
}

TEST(JsonRecords, RealsReadBackBitForBit) {
    struct Case { float value; const char* text; };
    // The text is the shortest that gives the same float again: 33.33334 and 33.333332 are
    // different floats, so a fixed seven digits would not do. The largest, the smallest normal and
    // the smallest denormal value mark the ends of the range.
    for (const Case c : {Case{0.1f, "0.1"}, Case{33.33334f, "33.33334"}, Case{100.0f / 3, "33.333332"},
                         Case{1e-7f, "1e-07"}, Case{3.4e38f, "3.4e+38"}, Case{-0.0f, "-0.0"}, Case{0.0f, "0.0"},
                         Case{1.0f, "1.0"}, Case{-2.75f, "-2.75"}, Case{16777216.0f, "1.6777216e+07"},
                         Case{std::numeric_limits<float>::max(), "3.4028235e+38"},
                         Case{std::numeric_limits<float>::min(), "1.1754944e-38"},
                         Case{std::numeric_limits<float>::denorm_min(), "1e-45"}}) {
        SCOPED_TRACE(c.text);
        const std::string text = engine::json::write(Roster{c.value, {}});
        EXPECT_EQ(text, std::string(R"({"version":)") + c.text + R"(,"charList":[]})");
        const auto back = engine::json::read<Roster>(text);
        ASSERT_TRUE(back.value) << back.error;
        // The bits are compared because -0.0f == 0.0f is true, and a lost sign would go unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.value->version), std::bit_cast<std::uint32_t>(c.value));
    }
}

TEST(JsonRecords, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    const auto back = engine::json::read<Hero>(R"({"price":3,"extra":{"x":[1,2]},"listSkill":[{"name":"Beam"}]})");
    ASSERT_TRUE(back.value) << back.error;
    // The integer 3 is accepted for a real member, and defaults also fill the gaps of a record
    // inside a list.
    EXPECT_EQ(*back.value, (Hero{0, "nobody", true, 3.0f, Form::Normal, {Move{0, "Beam", 0, 0}}}));
}

TEST(JsonRecords, BadDocumentsAreReportedWithWhatIsWrong) {
    struct Case { const char* text; const char* error; };
    // Messages give the path to the member, with list indexes from zero: listSkill[1].damage
    // belongs to the second move. 5000000000 is past the int limit of 2147483647. 1e39 is past the
    // largest float, about 3.4e38, and already fails in parsing, so that message names no member.
    for (const Case c : {
             Case{"", "empty document"},
             Case{" \n\t", "empty document"},
             Case{R"({"id":)", "parse error at line 1, column 7"},
             Case{R"({"id":1} x)", "parse error at line 1, column 10"},
             Case{R"([{"id":1}])", "the document: expected an object, found an array"},
             Case{R"({"id":"7"})", R"(member "id": expected an integer, found a string)"},
             Case{R"({"id":1.5})", R"(member "id": expected an integer, found a real)"},
             Case{R"({"id":5000000000})", R"(member "id": 5000000000 is too large)"},
             Case{R"({"id":-5000000000})", R"(member "id": -5000000000 is out of range)"},
             Case{R"({"isLocked":1})", R"(member "isLocked": expected true or false, found an integer)"},
             Case{R"({"name":null})", R"(member "name": expected a string, found null)"},
             Case{R"({"price":1e39})", "number overflow parsing '1e39'"},
             Case{R"({"stateLevel":3})", R"(member "stateLevel": 3 is not one of the values 0..2)"},
             Case{R"({"listSkill":{}})", R"(member "listSkill": expected an array, found an object)"},
             Case{R"({"listSkill":[{"id":0},{"damage":"big"}]})",
                  R"(member "listSkill[1].damage": expected an integer, found a string)"},
             Case{R"({"listSkill":[3]})", R"(member "listSkill[0]": expected an object, found an integer)"},
         }) {
        SCOPED_TRACE(c.text);
        const auto back = engine::json::read<Hero>(c.text);
        EXPECT_FALSE(back.value);
        // The expected text only has to occur somewhere in the error, which may say more.
        EXPECT_NE(back.error.find(c.error), std::string::npos) << back.error;
    }
}
