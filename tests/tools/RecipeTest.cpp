/*
 * Runs whole recipes through the baker and judges how they expand by the names and sizes of the
 * files made, and how they fail by the error text. Pictures are kept trivial, since loops,
 * inheritance and messages are what is under test.
 */
#include <fmt/core.h>

#include "tests/tools/Workshop.h"

namespace bake {
namespace {

using RecipeTest = Workshop;

TEST_F(RecipeTest, LoopsGiveEveryCombination) {
  writeSheet("s.svg", R"(<g id="hat_1"/><g id="hat_2"/><g id="hat_4"/><g id="bow_1"/>)");
  // The pattern for `n` counts up while the sheet has such an id, so the missing "hat_3" hides
  // "hat_4". A plain 2 stands for 1 and 2, which with `m` gives 10, 17, 20 and 27. The entry
  // holding just a note makes nothing.
  bakeCleanly(R"([{"note": "a heading"}, {"sheet": "s.svg", "show": [], "box": [0, 0, 1, 1], "make": [
      {"for": {"kind": ["hat", "bow"], "n": "{kind}_{n}"}, "out": "{kind}/{n}.png"},
      {"for": {"n": 2, "m": [0, 7]}, "out": "{n}{m}.png"}]}])");
  EXPECT_EQ(assets(), "10.png 17.png 20.png 27.png bow/1.png hat/1.png hat/2.png");
}

TEST_F(RecipeTest, MembersInheritWhatTheyDoNotSetAndPlaceholdersKeepTheirType) {
  writeSheet("s.svg", R"(<rect id="a" width="5" height="5" fill="red"/>)");
  bakeCleanly(R"([{"sheet": "s.svg", "show": ["a"], "box": "{c.box}", "swap": {"red": "{c.colour}"},
      "for": {"c": [{"box": [0, 0, 1, 2], "colour": "lime"}, {"box": [0, 0, 3, 4], "colour": "blue", "note": "cool"}]},
      "make": [{"out": "{c}.png"},
               {"for": {"k": [2]}, "scale": "{k}", "box": null, "out": "{c.colour}_{k}.png"}]}])");
  // An object put into a name appears as its position in the list, counted from 1, hence "1.png"
  // and "2.png". The second member's loop over `k` multiplies the inherited loop over `c`.
  EXPECT_EQ(assets(), "1.png 2.png blue_2.png lime_2.png");
  // The placeholder that is the whole value of `box` passes on the list of four numbers, not a
  // text.
  EXPECT_EQ(picture("2.png").size(), "3x4");
  EXPECT_EQ(picture("2.png").at(0, 0), "0000ffff");
  // A null `box` drops the inherited one, leaving the tight 5 by 5 box at scale 2.
  EXPECT_EQ(picture("lime_2.png").size(), "10x10");
}

TEST_F(RecipeTest, AFaultIsNamedAndSparesTheOtherEntries) {
  writeSheet("s.svg", R"svg(<rect id="a" width="1" height="1"/><g id="blank"/><g id="twin"/><g id="twin"/>
      <rect id="loose" fill="url(#gone)"/>)svg");
  write("torn.svg", "<svg>\n<g id=\"a\">\n</svg>");
  write("torn.json", "{");
  write("good.txt", "good");
  // Pairs the fields of a member with a part of the expected message. The member inherits the
  // sheet and "p.png": a case with its own `out` replaces that path, and a null `sheet` makes room
  // for `copy`.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"("show": ["b"])", R"(s.svg has no id "b")"},
      {R"("show": ["loose"])", R"(s.svg has no id "gone")"},
      {R"("show": ["twin"])", R"(more than one id "twin")"},
      {R"("show": ["blank"])", "nothing is drawn"},
      {R"("show": ["torn.svg#a"])", "torn.svg: line 3"},
      {R"("show": ["absent.svg#a"])", "absent.svg"},
      {R"("show": ["a"], "sacle": 2)", R"(unknown field "sacle")"},
      {R"("show": ["a"], "scale": "big")", R"("scale" cannot be "big")"},
      {R"("show": ["a"], "scale": 1e9)", "the most is 4096"},
      {R"("show": ["a"], "box": [0, 0, 1])", R"("box" must be 4 numbers)"},
      {R"("show": ["a"], "box": [0, 0, 0, 1])", "the box is empty"},
      {R"("show": [{"id": "a", "blend": "add"}])", R"(unknown blend "add")"},
      {R"json("show": [{"id": "a", "transform": "move(1 2)"}])json", R"text("move(1 2)" is not a transform)text"},
      {R"("show": ["a"], "for": {"n": "a"})", "must contain {n}"},
      {R"("show": ["a"], "for": {"n": "hat_{n}"})", R"(no id "hat_1")"},
      {R"("show": ["{c.id}"], "for": {"c": [{}]})", "{c.id}"},
      {R"("show": ["a"], "out": ["p.png", "p.gif"])", ".png or a .jpg"},
      {R"("show": ["a"], "out": "x/../../p.png")", "inside the asset root"},
      {R"("show": ["a"], "out": "/p.png")", "inside the asset root"},
      {R"("show": ["a"], "out": "{n}.png")", "placeholder"},
      {R"("sheet": null, "copy": "torn.json", "out": "./good.txt")", "good.txt is also made by"},
      {R"("sheet": null, "copy": "torn.json", "out": "bar.csb")", "torn.json"},
      {R"("sheet": null, "copy": "torn.svg", "out": "mist.plist")", "torn.svg: line 3"},
      {R"("shwo": ["a"])", "needs one of"},
  };
  for (const auto& [fields, expected] : cases) {
    SCOPED_TRACE(fields);
    // Without this, "good.txt" from the case before would satisfy the last check. The manifest
    // lies beside the folder and survives, but a recorded output that is missing is baked again.
    remove_all(options.out);
    const Report report = bake(fmt::format(
        R"([{{"copy": "good.txt", "out": "good.txt"}}, {{"sheet": "s.svg", "out": "p.png", "make": [{{{}}}]}}])",
        fields));
    // One fault must give one message, not a trail of follow-up errors, and the loop needs the
    // first element to exist.
    ASSERT_EQ(report.errors.size(), 1U);
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "main.recipe.json", report.errors[0]);
    EXPECT_PRED_FORMAT2(testing::IsSubstring, expected, report.errors[0]);
    // The healthy entry is baked all the same, and the faulty one leaves no file.
    EXPECT_EQ(assets(), "good.txt");
  }
}

}  // namespace
}  // namespace bake
