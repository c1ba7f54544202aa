// Dialogues of the farm-price family: each member reads the counted record file
// t3o.txt (farmprice08 reads item.txt, farmprice11 writes t3o.txt), lists it and names
// the dearest item by the rule of its program.
#include <optional>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;
using dialogue::Files;

// Wraps one text as the only file a member starts with, named t3o.txt; every group uses it except
// for farmprice08, whose cases name item.txt directly, and for the cases that must run with no
// data file at all.
Files t3o(const std::string& text) { return {{"t3o.txt", text}}; }

// A non-farm record is the dearest; the farm maximum (melon) is neither first nor last.
const std::string basic = "4\nfarm apple 12.5\nmarket pear 30\nfarm melon 20.25\nshop plum 5\n";
// Two farm records share the highest price; the last farm record is cheaper.
const std::string tie_then_cheaper = "4\nfarm apple 20\nfarm melon 20\nshop pear 3\nfarm fig 7\n";
// Two farm records share the highest price, and the later one is the last farm record.
const std::string tie_at_end = "3\nfarm apple 20\nshop pear 3\nfarm melon 20\n";
// The only farm record is priced below zero, above -34.
const std::string negative = "2\nfarm apple -10\nshop pear 4\n";
// No farm record at all.
const std::string no_farm = "2\nshop pear 4\nmarket fig 9\n";
// The count promises three records, the file holds two.
const std::string short_file = "3\nfarm apple 12.5\nshop pear 4\n";
// The count is one, the file holds two; the dearer farm record is the one past the count.
const std::string long_file = "1\nfarm apple 12.5\nfarm melon 20\n";

// Every member on the same file: its listing form and its result line.
std::vector<Case> listing() {
    // Every member reads the same basic file. In it the dearest record overall is market pear at
    // 30, and the farm maximum is melon at 20.25, which beats apple at 12.5. Members that keep a
    // farm rule therefore name melon. farmprice05 names the overall maximum with its source.
    // farmprice14 names the first word of that record, which is market. farmprice06 finds no
    // second word "hightest". farmprice07 gets "\nfarm\n": "%*c" takes the newline, so the source
    // read is farm. farmprice09 expects status 1 because its main returns 1. farmprice15 puts the
    // listing in output.txt and only the result on the screen.
    return {
        Case{.situation = "basic_file",
             .run = {.member = "farmprice01", .files = t3o(basic)},
             .out = "farm  apple - 12.500000\nmarket  pear - 30.000000\nfarm  melon - 20.250000\nshop  plum - "
                    "5.000000\n"
                    "Highest price item from farm : melon\n"},
        Case{.situation = "basic_file",
             .run = {.member = "farmprice02", .files = t3o(basic)},
             .out = "farm apple-12.500000\nmarket pear-30.000000\nfarm melon-20.250000\nshop plum-5.000000\n"
                    "Highest price item from the farm:melon\n "},
        Case{.situation = "basic_file",
             .run = {.member = "farmprice03", .files = t3o(basic)},
             .out = "farm  apple  - 12.50\nmarket  pear  - 30.00\nfarm  melon  - 20.25\nshop  plum  - 5.00\n"
                    "Highest Price Item from farm : melon\n"},
        Case{.situation = "basic_file",
             .run = {.member = "farmprice04", .files = t3o(basic)},
             .out = "farm apple 12.500000\nmarket pear 30.000000\nfarm melon 20.250000\nshop plum 5.000000\n"
                    "Highest price item from farm: melon\n"},
        Case{.situation = "non_farm_maximum",
             .run = {.member = "farmprice05", .files = t3o(basic)},
             .out = "apple 12.500000 \npear 30.000000 \nmelon 20.250000 \nplum 5.000000 \nMAX market pear 30.000000"},
        Case{.situation = "no_hightest",
             .run = {.member = "farmprice06", .files = t3o(basic)},
             .out = "\nfarm apple - 12.500000\nmarket pear - 30.000000\nfarm melon - 20.250000\nshop plum - 5.000000"
                    "\n\nno record is hightest\n"},
        Case{.situation = "farm",
             .run = {.member = "farmprice07", .input = "\nfarm\n", .files = t3o(basic)},
             .out = "4\nfarm\tapple\t12.500000\nmarket\tpear\t30.000000\nfarm\tmelon\t20.250000\nshop\tplum\t5.000000\n"
                    "enter the source among which the most expensive product value has to be printed\n"
                    "the expensive among farm isfarm\tmelon\t20.250000"},
        Case{.situation = "farm_prices_after_listing",
             .run = {.member = "farmprice08", .files = {{"item.txt", basic}}},
             .out = "4\nItems in Menu:\nfarm apple-12.500000\nmarket pear-30.000000\nfarm melon-20.250000\nshop "
                    "plum-5.000000\n"
                    "12.50000020.250000"},
        Case{.situation = "padded_status_1",
             .run = {.member = "farmprice09", .files = t3o(basic)},
             .out = "farm                apple                - 12.500000\n"
                    "market              pear                 - 30.000000\n"
                    "farm                melon                - 20.250000\n"
                    "shop                plum                 - 5.000000\n"
                    "Highest price item from farm:  melon.\n",
             .status = 1},
        Case{.situation = "basic_file",
             .run = {.member = "farmprice10", .files = t3o(basic)},
             .out = "farm\t\tapple - 12.50\nmarket\t\tpear - 30.00\nfarm\t\tmelon - 20.25\nshop\t\tplum - 5.00\n"
                    "Highest price item from farm: melon\n"},
        Case{.situation = "basic_file",
             .run = {.member = "farmprice12", .files = t3o(basic)},
             .out = "farm apple - 12.500000\nmarket pear - 30.000000\nfarm melon - 20.250000\nshop plum - 5.000000\n"
                    "The maximum priced item from farm is : melon\n"},
        Case{.situation = "basic_file",
             .run = {.member = "farmprice13", .files = t3o(basic)},
             .out = "farm apple - 12.500000 \nmarket pear - 30.000000 \nfarm melon - 20.250000 \nshop plum - "
                    "5.000000 \n"
                    "Highest price item from farm: melon. "},
        Case{.situation = "first_word_of_non_farm_maximum",
             .run = {.member = "farmprice14", .files = t3o(basic)},
             .out = "apple  farm  - 12.500000\npear  market  - 30.000000\nmelon  farm  - 20.250000\nplum  shop  - "
                    "5.000000\n"
                    "Highest price item from farm: market\n"},
        Case{.situation = "screen_has_result_only",
             .run = {.member = "farmprice15", .files = t3o(basic)},
             .out = "Highest price from farm is: 20.250000",
             .after = {{"output.txt",
                        "farm apple - 12.500000\nmarket pear - 30.000000\nfarm melon - 20.250000\nshop plum - "
                        "5.000000\n"}}}};
}
// Pairs the group name "Listing" with its case builder. Each group below is registered in the same
// way, as a const object at namespace scope.
const dialogue::Tests listing_tests{"Listing", listing};

// Equal highest farm prices: the earlier record is named, except that farmprice02 keeps
// the last farm record when it holds the highest price.
std::vector<Case> ties() {
    // Most members move to a new best record only when its price is strictly greater, so a later
    // equal price leaves the earlier record named. In tie_at_end, farmprice10 starts from apple at
    // 20, and melon at 20 is not greater, so apple stays. farmprice02 differs: with
    // tie_then_cheaper it names apple, because fig at 7 is the last farm record, but with
    // tie_at_end it names melon, the last farm record, which holds 20. farmprice14 reads "pear
    // shop 9" as source shop, item pear. farmprice15 prints only the price, so a tie shows as
    // 20.000000 whichever record wins.
    return {
        Case{.situation = "earlier",
             .run = {.member = "farmprice01", .files = t3o(tie_then_cheaper)},
             .out = "farm  apple - 20.000000\nfarm  melon - 20.000000\nshop  pear - 3.000000\nfarm  fig - 7.000000\n"
                    "Highest price item from farm : apple\n"},
        Case{.situation = "first_when_last_is_cheaper",
             .run = {.member = "farmprice02", .files = t3o(tie_then_cheaper)},
             .out = "farm apple-20.000000\nfarm melon-20.000000\nshop pear-3.000000\nfarm fig-7.000000\n"
                    "Highest price item from the farm:apple\n "},
        Case{.situation = "last_when_it_holds_the_maximum",
             .run = {.member = "farmprice02", .files = t3o(tie_at_end)},
             .out = "farm apple-20.000000\nshop pear-3.000000\nfarm melon-20.000000\nHighest price item from the "
                    "farm:melon\n "},
        Case{.situation = "earlier",
             .run = {.member = "farmprice03", .files = t3o(tie_at_end)},
             .out = "farm  apple  - 20.00\nshop  pear  - 3.00\nfarm  melon  - 20.00\nHighest Price Item from farm : "
                    "apple\n"},
        Case{.situation = "earlier",
             .run = {.member = "farmprice04", .files = t3o(tie_at_end)},
             .out = "farm apple 20.000000\nshop pear 3.000000\nfarm melon 20.000000\nHighest price item from farm: "
                    "apple\n"},
        Case{.situation = "earlier",
             .run = {.member = "farmprice09", .files = t3o(tie_at_end)},
             .out = "farm                apple                - 20.000000\n"
                    "shop                pear                 - 3.000000\n"
                    "farm                melon                - 20.000000\n"
                    "Highest price item from farm:  apple.\n",
             .status = 1},
        Case{.situation = "earlier",
             .run = {.member = "farmprice10", .files = t3o(tie_at_end)},
             .out = "farm\t\tapple - 20.00\nshop\t\tpear - 3.00\nfarm\t\tmelon - 20.00\nHighest price item from farm: "
                    "apple\n"},
        Case{.situation = "earlier",
             .run = {.member = "farmprice12", .files = t3o(tie_at_end)},
             .out = "farm apple - 20.000000\nshop pear - 3.000000\nfarm melon - 20.000000\n"
                    "The maximum priced item from farm is : apple\n"},
        Case{.situation = "earlier",
             .run = {.member = "farmprice13", .files = t3o(tie_at_end)},
             .out = "farm apple - 20.000000 \nshop pear - 3.000000 \nfarm melon - 20.000000 \nHighest price item from "
                    "farm: "
                    "apple. "},
        Case{.situation = "first_of_equal_maxima",
             .run = {.member = "farmprice05", .files = t3o(tie_at_end)},
             .out = "apple 20.000000 \npear 3.000000 \nmelon 20.000000 \n"
                    "MAX farm apple 20.000000"},
        Case{.situation = "first_of_equal_maxima",
             .run = {.member = "farmprice14", .files = t3o("2\npear shop 9\nmelon farm 9\n")},
             .out = "shop  pear  - 9.000000\nfarm  melon  - 9.000000\nHighest price item from farm: pear\n"},
        Case{.situation = "highest_of_equal",
             .run = {.member = "farmprice15", .files = t3o(tie_at_end)},
             .out = "Highest price from farm is: 20.000000"}};
}
// Registers the tie cases under "Ties".
const dialogue::Tests ties_tests{"Ties", ties};

// Prices at or below each member's bar, and members without a bar.
std::vector<Case> bars() {
    // Each member compares against its own starting bar. With the bar at 0, as in farmprice09,
    // farmprice12 and farmprice13, the test -10 > 0 fails, so a farm apple at -10 is not named,
    // and a price of exactly 0 is not named either. With farmprice03's bar of -34, -10 is named
    // and -34 is not. farmprice10 starts from the first farm record, so any price counts.
    // farmprice06 with a bar of -1 skips the record at -1 and takes -0.5. Of 12.5, 30 and 30 it
    // keeps shop, the first 30. farmprice07's input " shop" loses its space to "%*c". There, -100
    // is at the bar, and -99.5 is above it.
    return {
        Case{.situation = "below_zero_is_none",
             .run = {.member = "farmprice01", .files = t3o(negative)},
             .out = "farm  apple - -10.000000\nshop  pear - 4.000000\nNo item from farm\n"},
        Case{.situation = "zero_is_none",
             .run = {.member = "farmprice01", .files = t3o("1\nfarm apple 0\n")},
             .out = "farm  apple - 0.000000\nNo item from farm\n"},
        Case{.situation = "below_zero_is_none",
             .run = {.member = "farmprice09", .files = t3o(negative)},
             .out = "farm                apple                - -10.000000\n"
                    "shop                pear                 - 4.000000\nNo item from farm.\n",
             .status = 1},
        Case{.situation = "below_zero_is_none",
             .run = {.member = "farmprice12", .files = t3o(negative)},
             .out = "farm apple - -10.000000\nshop pear - 4.000000\nNo item from farm\n"},
        Case{.situation = "below_zero_is_none",
             .run = {.member = "farmprice13", .files = t3o(negative)},
             .out = "farm apple - -10.000000 \nshop pear - 4.000000 \nNo item from farm. "},
        Case{.situation = "above_its_bar",
             .run = {.member = "farmprice03", .files = t3o(negative)},
             .out = "farm  apple  - -10.00\nshop  pear  - 4.00\nHighest Price Item from farm : apple\n"},
        Case{.situation = "at_its_bar_is_none",
             .run = {.member = "farmprice03", .files = t3o("1\nfarm apple -34\n")},
             .out = "farm  apple  - -34.00\nNo Item from farm\n"},
        Case{.situation = "any_farm_price",
             .run = {.member = "farmprice02", .files = t3o(negative)},
             .out = "farm apple--10.000000\nshop pear-4.000000\nHighest price item from the farm:apple\n "},
        Case{.situation = "any_farm_price",
             .run = {.member = "farmprice04", .files = t3o(negative)},
             .out = "farm apple -10.000000\nshop pear 4.000000\nHighest price item from farm: apple\n"},
        Case{.situation = "any_farm_price",
             .run = {.member = "farmprice10", .files = t3o(negative)},
             .out = "farm\t\tapple - -10.00\nshop\t\tpear - 4.00\nHighest price item from farm: apple\n"},
        Case{.situation = "any_farm_price",
             .run = {.member = "farmprice15", .files = t3o(negative)},
             .out = "Highest price from farm is: -10.000000"},
        Case{.situation = "above_its_bar",
             .run = {.member = "farmprice06", .files = t3o("3\nfarm hightest -1\nshop hightest -0.5\nmill apple 99\n")},
             .out = "\nfarm hightest - -1.000000\nshop hightest - -0.500000\nmill apple - 99.000000"
                    "\n\nthe greatest price: shop\n"},
        Case{.situation = "at_its_bar_is_none",
             .run = {.member = "farmprice06", .files = t3o("1\nfarm hightest -1\n")},
             .out = "\nfarm hightest - -1.000000\n\nno record is hightest\n"},
        Case{.situation = "dearest_hightest",
             .run = {.member = "farmprice06",
                     .files = t3o("3\nfarm hightest 12.5\nshop hightest 30\nmill hightest 30\n")},
             .out = "\nfarm hightest - 12.500000\nshop hightest - 30.000000\nmill hightest - 30.000000"
                    "\n\nthe greatest price: shop\n"},
        Case{.situation = "above_its_bar",
             .run = {.member = "farmprice07", .input = " shop\n", .files = t3o("2\nshop pear -100\nshop fig -99.5\n")},
             .out = "2\nshop\tpear\t-100.000000\nshop\tfig\t-99.500000\n"
                    "enter the source among which the most expensive product value has to be printed\n"
                    "the expensive among shop isshop\tfig\t-99.500000"},
        Case{.situation = "at_its_bar_is_none",
             .run = {.member = "farmprice07", .input = "\nshop\n", .files = t3o("1\nshop pear -100\n")},
             .out = "1\nshop\tpear\t-100.000000\n"
                    "enter the source among which the most expensive product value has to be printed\n"
                    "no product among shop"}};
}
// Registers the bar cases under "Bars".
const dialogue::Tests bars_tests{"Bars", bars};

// No farm record, and the one character farmprice07 passes over before the source.
std::vector<Case> no_farm_cases() {
    // With no farm record, every farm-rule member prints its own "no item" line, and farmprice08
    // prints no price line after its listing. farmprice14 still names market, the first word of
    // the dearest record, 9 against 4. farmprice15 writes the listing to output.txt even when
    // nothing qualifies, and a count of 0 leaves that file empty. farmprice07 always drops one
    // typed character first. So "market\n" loses its m and the search looks for "arket", which no
    // record matches. With "\nmarket\n", the newline is dropped instead, and fig at 9 is named
    // because 9 > -100.
    return {Case{.situation = "no_farm",
                 .run = {.member = "farmprice01", .files = t3o(no_farm)},
                 .out = "shop  pear - 4.000000\nmarket  fig - 9.000000\nNo item from farm\n"},
            Case{.situation = "no_farm",
                 .run = {.member = "farmprice02", .files = t3o(no_farm)},
                 .out = "shop pear-4.000000\nmarket fig-9.000000\nNo item from the farm\n"},
            Case{.situation = "no_farm",
                 .run = {.member = "farmprice03", .files = t3o(no_farm)},
                 .out = "shop  pear  - 4.00\nmarket  fig  - 9.00\nNo Item from farm\n"},
            Case{.situation = "no_farm",
                 .run = {.member = "farmprice04", .files = t3o(no_farm)},
                 .out = "shop pear 4.000000\nmarket fig 9.000000\nNo item from farm\n"},
            Case{.situation = "no_prices",
                 .run = {.member = "farmprice08", .files = {{"item.txt", no_farm}}},
                 .out = "2\nItems in Menu:\nshop pear-4.000000\nmarket fig-9.000000\n"},
            Case{.situation = "no_farm",
                 .run = {.member = "farmprice10", .files = t3o(no_farm)},
                 .out = "shop\t\tpear - 4.00\nmarket\t\tfig - 9.00\nNo item from farm\n"},
            Case{.situation = "first_record_dearest",
                 .run = {.member = "farmprice14", .files = t3o("2\nmarket fig 9\nshop pear 4\n")},
                 .out = "fig  market  - 9.000000\npear  shop  - 4.000000\nHighest price item from farm: market\n"},
            Case{.situation = "no_farm",
                 .run = {.member = "farmprice15", .files = t3o(no_farm)},
                 .out = "No price from farm",
                 .after = {{"output.txt", "shop pear - 4.000000\nmarket fig - 9.000000\n"}}},
            Case{.situation = "empty_file",
                 .run = {.member = "farmprice15", .files = t3o("0\n")},
                 .out = "No price from farm",
                 .after = {{"output.txt", ""}}},
            Case{.situation = "first_character_passed_over",
                 .run = {.member = "farmprice07", .input = "market\n", .files = t3o(no_farm)},
                 .out = "2\nshop\tpear\t4.000000\nmarket\tfig\t9.000000\n"
                        "enter the source among which the most expensive product value has to be printed\n"
                        "no product among arket"},
            Case{.situation = "typed_source_not_farm",
                 .run = {.member = "farmprice07", .input = "\nmarket\n", .files = t3o(no_farm)},
                 .out = "2\nshop\tpear\t4.000000\nmarket\tfig\t9.000000\n"
                        "enter the source among which the most expensive product value has to be printed\n"
                        "the expensive among market ismarket\tfig\t9.000000"}};
}
// Registers the no-farm cases under "NoFarm".
const dialogue::Tests no_farm_tests{"NoFarm", no_farm_cases};

// Files shorter or longer than their count: members that read to the end list what is
// there and keep n records; members that read exactly n records refuse a short file.
std::vector<Case> counts() {
    // short_file promises 3 records but holds 2, and long_file promises 1 but holds 2.
    // farmprice06's read_items scans until EOF but pushes only while fewer than n are kept. So
    // with "1\nfarm hightest 1\nshop hightest 2" the shop record is read and then dropped, and
    // farm is named even though 2 > 1. farmprice08 lists both long-file records but prints only
    // the first price, 12.500000. Members that read exactly n records, such as farmprice12 with
    // its get_line check, stop with status 1 on a short file. The count ranges in the messages are
    // 0 to 1000000, or 1 to 1000000 for farmprice05 and farmprice14, so a count of 1000001 is
    // refused.
    return {Case{.situation = "short",
                 .run = {.member = "farmprice02", .files = t3o(short_file)},
                 .out = "farm apple-12.500000\nshop pear-4.000000\n"
                        "Highest price item from the farm:apple\n "},
            Case{.situation = "short",
                 .run = {.member = "farmprice03", .files = t3o(short_file)},
                 .out = "farm  apple  - 12.50\nshop  pear  - 4.00\n"
                        "Highest Price Item from farm : apple\n"},
            Case{.situation = "short",
                 .run = {.member = "farmprice04", .files = t3o(short_file)},
                 .out = "farm apple 12.500000\nshop pear 4.000000\n"
                        "Highest price item from farm: apple\n"},
            Case{.situation = "short",
                 .run = {.member = "farmprice06", .files = t3o(short_file)},
                 .out = "\nfarm apple - 12.500000\nshop pear - 4.000000\n\nno record is hightest\n"},
            Case{.situation = "short",
                 .run = {.member = "farmprice08", .files = {{"item.txt", short_file}}},
                 .out = "3\nItems in Menu:\nfarm apple-12.500000\nshop pear-4.000000\n12.500000"},
            Case{.situation = "long_keeps_n",
                 .run = {.member = "farmprice02", .files = t3o(long_file)},
                 .out = "farm apple-12.500000\nHighest price item from the farm:apple\n "},
            Case{.situation = "long_keeps_n",
                 .run = {.member = "farmprice03", .files = t3o(long_file)},
                 .out = "farm  apple  - 12.50\nHighest Price Item from farm : apple\n"},
            Case{.situation = "long_keeps_n",
                 .run = {.member = "farmprice04", .files = t3o(long_file)},
                 .out = "farm apple 12.500000\nHighest price item from farm: apple\n"},
            Case{.situation = "long_keeps_n",
                 .run = {.member = "farmprice06", .files = t3o("1\nfarm hightest 1\nshop hightest 2\n")},
                 .out = "\nfarm hightest - 1.000000\n\nthe greatest price: farm\n"},
            Case{.situation = "long_lists_all_keeps_n",
                 .run = {.member = "farmprice08", .files = {{"item.txt", long_file}}},
                 .out = "1\nItems in Menu:\nfarm apple-12.500000\nfarm melon-20.000000\n12.500000"},
            Case{.situation = "long_reads_n",
                 .run = {.member = "farmprice01", .files = t3o(long_file)},
                 .out = "farm  apple - 12.500000\nHighest price item from farm : apple\n"},
            Case{.situation = "long_reads_n",
                 .run = {.member = "farmprice12", .files = t3o(long_file)},
                 .out = "farm apple - 12.500000\nThe maximum priced item from farm is : apple\n"},
            Case{.situation = "short",
                 .run = {.member = "farmprice01", .files = t3o(short_file)},
                 .status = 1,
                 .err = "t3o.txt: expected a word, found the end of the file"},
            Case{.situation = "short",
                 .run = {.member = "farmprice05", .files = t3o(short_file)},
                 .status = 1,
                 .err = "t3o.txt"},
            Case{.situation = "short",
                 .run = {.member = "farmprice07", .files = t3o(short_file)},
                 .status = 1,
                 .err = "t3o.txt"},
            Case{.situation = "short",
                 .run = {.member = "farmprice09", .files = t3o(short_file)},
                 .status = 1,
                 .err = "t3o.txt"},
            Case{.situation = "short",
                 .run = {.member = "farmprice10", .files = t3o(short_file)},
                 .status = 1,
                 .err = "t3o.txt"},
            Case{.situation = "short",
                 .run = {.member = "farmprice12", .files = t3o(short_file)},
                 .status = 1,
                 .err = "t3o.txt: expected a record"},
            Case{.situation = "short",
                 .run = {.member = "farmprice13", .files = t3o(short_file)},
                 .status = 1,
                 .err = "t3o.txt"},
            Case{.situation = "short",
                 .run = {.member = "farmprice14", .files = t3o(short_file)},
                 .status = 1,
                 .err = "t3o.txt"},
            Case{.situation = "short_writes_nothing",
                 .run = {.member = "farmprice15", .files = t3o(short_file)},
                 .status = 1,
                 .err = "t3o.txt",
                 .after = {{"output.txt", std::nullopt}}},
            Case{.situation = "empty_count",
                 .run = {.member = "farmprice01", .files = t3o("0\n")},
                 .out = "No item from farm\n"},
            Case{.situation = "needs_a_record",
                 .run = {.member = "farmprice05", .files = t3o("0\n")},
                 .status = 1,
                 .err = "the record count in t3o.txt must be from 1 to 1000000"},
            Case{.situation = "needs_a_record",
                 .run = {.member = "farmprice14", .files = t3o("0\n")},
                 .status = 1,
                 .err = "the record count in t3o.txt must be from 1 to 1000000"},
            Case{.situation = "negative_count",
                 .run = {.member = "farmprice02", .files = t3o("-1\nfarm apple 1\n")},
                 .status = 1,
                 .err = "the record count in t3o.txt must be from 0 to 1000000"},
            Case{.situation = "huge_count",
                 .run = {.member = "farmprice10", .files = t3o("1000001\nfarm apple 1\n")},
                 .status = 1,
                 .err = "the record count in t3o.txt must be from 0 to 1000000"},
            Case{.situation = "negative_count",
                 .run = {.member = "farmprice08", .files = {{"item.txt", "-3\n"}}},
                 .status = 1,
                 .err = "the record count in item.txt must be from 0 to 1000000"}};
}
// Registers the count cases under "Counts".
const dialogue::Tests counts_tests{"Counts", counts};

// Reading details: words as wide as each field, prices kept as float, line reads.
std::vector<Case> fields() {
    // Field widths come from each member's scan widths. farmprice01 accepts a source of 14
    // characters ("farmersmarkets") and an item of 16, and refuses a 15-character source. The
    // reader refuses an over-wide word with a message; it does not split it. For farmprice06,
    // "hightests" is 9 characters, one more than "%8s" allows. farmprice14 holds the first word as
    // its item, so there the 16-character word fits and the 15-character second word does not.
    // Price 16777217 prints as 16777216 because a float's 24-bit significand cannot hold 2^24 + 1.
    // farmprice12 takes "two" as count 0.
    return {
        Case{.situation = "widest_words",
             .run = {.member = "farmprice01", .files = t3o("1\nfarmersmarkets abcdefghijklmnop 1\n")},
             .out = "farmersmarkets  abcdefghijklmnop - 1.000000\nNo item from farm\n"},
        Case{.situation = "source_too_wide",
             .run = {.member = "farmprice01", .files = t3o("1\nfarmersmarketsx apple 1\n")},
             .status = 1,
             .err = "t3o.txt: expected a word of at most 14 characters"},
        Case{.situation = "item_too_wide",
             .run = {.member = "farmprice13", .files = t3o("1\nfarm abcdefghijklmnopq 1\n")},
             .status = 1,
             .err = "t3o.txt: expected a word of at most 16 characters"},
        Case{.situation = "item_too_wide",
             .run = {.member = "farmprice04", .files = t3o("1\nfarm abcdefghijklmnop 1\n")},
             .status = 1,
             .err = "t3o.txt: expected a word of at most 15 characters"},
        Case{.situation = "word_after_hightest_too_wide",
             .run = {.member = "farmprice06", .files = t3o("1\nfarm hightests 1\n")},
             .status = 1,
             .err = "t3o.txt: expected a word of at most 8 characters"},
        Case{.situation = "first_word_held_as_item",
             .run = {.member = "farmprice14", .files = t3o("1\nabcdefghijklmnop abcdefghijklmn 2\n")},
             .out = "abcdefghijklmn  abcdefghijklmnop  - 2.000000\nHighest price item from farm: abcdefghijklmnop\n"},
        Case{.situation = "second_word_too_wide",
             .run = {.member = "farmprice14", .files = t3o("1\nfarm abcdefghijklmno 2\n")},
             .status = 1,
             .err = "t3o.txt: expected a word of at most 14 characters"},
        Case{.situation = "copies_widest_name",
             .run = {.member = "farmprice12", .files = t3o("1\nfarm abcdefghijklmnop 3\n")},
             .out = "farm abcdefghijklmnop - 3.000000\nThe maximum priced item from farm is : abcdefghijklmnop\n"},
        Case{.situation = "price_kept_as_float",
             .run = {.member = "farmprice01", .files = t3o("1\nfarm apple 16777217\n")},
             .out = "farm  apple - 16777216.000000\nHighest price item from farm : apple\n"},
        Case{.situation = "blank_lines_passed_over",
             .run = {.member = "farmprice03", .files = t3o("1\n\nfarm apple 1\n\n")},
             .out = "farm  apple  - 1.00\nHighest Price Item from farm : apple\n"},
        Case{.situation = "record_split_over_lines",
             .run = {.member = "farmprice03", .files = t3o("1\nfarm apple\n1\n")},
             .status = 1,
             .err = "t3o.txt"},
        Case{.situation = "no_count",
             .run = {.member = "farmprice03", .files = t3o("farm apple 1\n")},
             .status = 1,
             .err = "t3o.txt: expected the record count"},
        Case{.situation = "count_as_atoi_takes_it",
             .run = {.member = "farmprice12", .files = t3o("two\nfarm apple 1\n")},
             .out = "No item from farm\n"},
        Case{.situation = "line_too_long",
             .run = {.member = "farmprice12", .files = t3o("1\nfarm apple 1" + std::string(100, ' ') + "\n")},
             .status = 1,
             .err = "t3o.txt: expected a line of at most 98 characters"},
        Case{.situation = "broken_record",
             .run = {.member = "farmprice02", .files = t3o("2\nfarm apple 1\nfarm pear\n")},
             .status = 1,
             .err = "t3o.txt"},
        Case{.situation = "broken_record_after_listing",
             .run = {.member = "farmprice08", .files = {{"item.txt", "2\nfarm apple 1\nfarm pear x\n"}}},
             .out = "2\nItems in Menu:\nfarm apple-1.000000\n",
             .status = 1,
             .err = "item.txt"}};
}
// Registers the field cases under "Fields".
const dialogue::Tests fields_tests{"Fields", fields};

// A data file that cannot be opened: the answer of a program that checks, or a message
// naming the file.
std::vector<Case> missing_file() {
    // Joins the cases with their own answers to one "no_file" case repeated for eight members,
    // each expecting status 1 and "cannot open t3o.txt" on the error stream. Among the shown
    // members, those are the ones using open_or_fail. farmprice10 tests the opened file itself and
    // returns 0 after its message. farmprice04's exit status of -1 is seen as 255, since a process
    // status keeps only its low eight bits. A directory in the file's place is refused like a
    // missing file. farmprice08 given only t3o.txt fails on item.txt. The std::nullopt entries for
    // output.txt stand where the other cases give that file's text.
    return dialogue::join(
        {{Case{.situation = "silent", .run = {.member = "farmprice01"}},
          Case{.situation = "not_found",
               .run = {.member = "farmprice02"},
               .out = "ERROR( FILE NOT FOUND )\n",
               .status = 1},
          Case{.situation = "status_minus_one",
               .run = {.member = "farmprice04"},
               .out = "Error in opening\n",
               .status = 255},
          Case{.situation = "directory_in_its_place",
               .run = {.member = "farmprice04", .dirs = {"t3o.txt"}},
               .out = "Error in opening\n",
               .status = 255},
          Case{.situation = "message_status_0",
               .run = {.member = "farmprice10"},
               .out = "File could not be opened successfully\n"},
          Case{.situation = "error_status_0",
               .run = {.member = "farmprice15"},
               .out = "error",
               .after = {{"output.txt", std::nullopt}}},
          Case{.situation = "reads_item_txt",
               .run = {.member = "farmprice08", .files = t3o(basic)},
               .status = 1,
               .err = "cannot open item.txt"},
          Case{.situation = "output_not_writable",
               .run = {.member = "farmprice15", .files = t3o(basic), .dirs = {"output.txt"}},
               .status = 1,
               .err = "output.txt"}},
         dialogue::for_members({"farmprice03", "farmprice05", "farmprice06", "farmprice07", "farmprice09",
                                "farmprice12", "farmprice13", "farmprice14"},
                               Case{.situation = "no_file", .status = 1, .err = "cannot open t3o.txt"})});
}
// Registers the missing-file cases under "MissingFile".
const dialogue::Tests missing_file_tests{"MissingFile", missing_file};

// farmprice11: records from the keyboard, written to t3o.txt back to back.
std::vector<Case> keyboard() {
    // farmprice11 opens t3o.txt for writing only after check_range accepts n. So a count of -1
    // leaves the existing file as it was, while a count of 0 produces an empty file. Each record
    // is printed with "%s %s %f" and nothing after it, so records run together in the file
    // ("12.500000shop") and on the screen. "%d" and "%99s" skip any whitespace, so one typed line
    // serves as well as many. The first record is written before the input runs out, and the case
    // expects t3o.txt to hold it afterwards. A 99-character item fills the 100-byte field with its
    // null, and 100 characters are refused.
    return {Case{.situation = "writes_back_to_back",
                 .run = {.member = "farmprice11", .input = "3\nfarm apple 12.5\nshop pear 30\nfarm melon 20.25\n"},
                 .out = "farm\tapple\t12.500000shop\tpear\t30.000000farm\tmelon\t20.250000Highest price item from "
                        "farm:melon.",
                 .after = {{"t3o.txt", "farm apple 12.500000shop pear 30.000000farm melon 20.250000"}}},
            Case{.situation = "replaces_file_tie_earlier",
                 .run = {.member = "farmprice11", .input = "2 farm apple 20 farm melon 20", .files = t3o(basic)},
                 .out = "farm\tapple\t20.000000farm\tmelon\t20.000000Highest price item from farm:apple.",
                 .after = {{"t3o.txt", "farm apple 20.000000farm melon 20.000000"}}},
            Case{.situation = "below_zero_is_none",
                 .run = {.member = "farmprice11", .input = "1\nfarm apple -2\n"},
                 .out = "farm\tapple\t-2.000000No item from farm.",
                 .after = {{"t3o.txt", "farm apple -2.000000"}}},
            Case{.situation = "no_records",
                 .run = {.member = "farmprice11", .input = "0\n"},
                 .out = "No item from farm.",
                 .after = {{"t3o.txt", ""}}},
            Case{.situation = "end_of_input_midway",
                 .run = {.member = "farmprice11", .input = "2\nfarm apple 1\nfarm"},
                 .status = 1,
                 .err = "found the end of input",
                 .after = {{"t3o.txt", "farm apple 1.000000"}}},
            Case{.situation = "word_too_long",
                 .run = {.member = "farmprice11", .input = "1\nfarm " + std::string(100, 'a') + " 1\n"},
                 .status = 1,
                 .err = "expected a word of at most 99 characters"},
            Case{.situation = "widest_word",
                 .run = {.member = "farmprice11", .input = "1\nfarm " + std::string(99, 'a') + " 1\n"},
                 .out = "farm\t" + std::string(99, 'a') +
                        "\t1.000000Highest price item from farm:" + std::string(99, 'a') + ".",
                 .after = {{"t3o.txt", "farm " + std::string(99, 'a') + " 1.000000"}}},
            Case{.situation = "count_refused_file_untouched",
                 .run = {.member = "farmprice11", .input = "-1\n", .files = t3o(basic)},
                 .status = 1,
                 .err = "n must be from 0 to 1000000",
                 .after = {{"t3o.txt", basic}}},
            Case{.situation = "not_writable",
                 .run = {.member = "farmprice11", .input = "1\nfarm apple 1\n", .dirs = {"t3o.txt"}},
                 .status = 1,
                 .err = "cannot open t3o.txt"}};
}
// Registers the keyboard cases under "Keyboard".
const dialogue::Tests keyboard_tests{"Keyboard", keyboard};

// farmprice07's typed source: one character is passed over before the word, a word of
// at most nine characters; a session transcript shows the whole line where it is read.
std::vector<Case> typed_source() {
    // "farmersmkt" is 10 characters, one past "%9s", so the run stops with status 1 after the
    // prompt has already been printed. With a count of 0 and input "\n", "%*c" consumes the only
    // character, and the word read then meets the end of input. With COURSEWORK_TRANSCRIPT set to
    // "1", the typed line "farm1" is echoed into the output at the point it is read. "%*c" still
    // drops its f, so the search is for "arm1".
    return {Case{.situation = "source_word_too_long",
                 .run = {.member = "farmprice07", .input = "\nfarmersmkt\n", .files = t3o(no_farm)},
                 .out = "2\nshop\tpear\t4.000000\nmarket\tfig\t9.000000\n"
                        "enter the source among which the most expensive product value has to be printed\n",
                 .status = 1,
                 .err = "expected a word of at most 9 characters"},
            Case{.situation = "no_source_typed",
                 .run = {.member = "farmprice07", .input = "\n", .files = t3o("0\n")},
                 .out = "0\nenter the source among which the most expensive product value has to be printed\n",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "transcript_shows_whole_line",
                 .run = {.member = "farmprice07",
                         .input = "farm1\n",
                         .files = t3o(no_farm),
                         .env = {{"COURSEWORK_TRANSCRIPT", "1"}}},
                 .out = "2\nshop\tpear\t4.000000\nmarket\tfig\t9.000000\n"
                        "enter the source among which the most expensive product value has to be printed\n"
                        "farm1\nno product among arm1"}};
}
// Registers the typed-source cases under "TypedSource".
const dialogue::Tests typed_source_tests{"TypedSource", typed_source};

}  // namespace
