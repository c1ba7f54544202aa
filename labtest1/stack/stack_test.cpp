// Dialogues of the stack-behind-a-menu family.
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// A message that shows an element: the text before it and the text after it.
struct Shown {
    // The text printed just before the element, such as "Removed element: ".
    std::string before;
    // The text printed just after the element. It is empty for stack22, which prints the bare
    // number, and for stack03's Pop.
    std::string after;
    // Set only for stack08's Pop, which removes the top element without printing it. before and
    // after are then unused.
    bool silent = false;  // nothing is printed at all
    // For stack02's Pop, with(7) gives "Removed element: 7\n". A silent Shown gives an empty
    // string, so a silent Pop adds nothing between two menus.
    [[nodiscard]] std::string with(int value) const { return silent ? "" : before + std::to_string(value) + after; }
};

// How a member ends when a Push meets a full stack.
enum class AtOverflow { goes_on, ends };

// Every text a member prints in the common scripts.
struct Texts {
    // The name of the program run by each case built from this entry.
    std::string member;
    std::string size;      // the size prompt
    // For stack08 this is the menu line alone, since that member prints no option prompt.
    std::string menu;      // everything printed before an option is read
    // This is also the whole reaction to a Push that succeeds, because the value typed is not
    // echoed while no transcript is on.
    std::string push;      // printed before the value is read
    // For value-first members the push prompt is part of it, as in stack24's "Enter value : Stack
    // Overflow\n". stack07 also lists the elements kept, "stack: 5 7 \n", which matches only the
    // overflow script, where 5 and 7 were pushed.
    std::string overflow;  // printed for a Push on a full stack (and whatever ends the run)
    // Pop's report of the element it removed, built with the element's value.
    Shown pop;
    std::string underflow;
    // Top's report of the top element, which stays on the stack.
    Shown top;
    // Printed for a Top on an empty stack. Some members end it without a newline, so the next menu
    // follows on the same line.
    std::string no_data;
    // With ends, the overflow script expects nothing after the overflow text: no further menu
    // appears, and the Top typed after it is never read.
    AtOverflow at_overflow = AtOverflow::goes_on;
    bool value_first = false;  // Push reads its value before it looks at the stack
};

// The size prompt, then the menu before each reaction in turn.
std::string transcript(const Texts& t, std::initializer_list<std::string> reactions) {
    // The reply to the size prompt is not echoed, so the first menu follows the size prompt
    // directly.
    std::string out = t.size;
    // Each reaction gets its own menu before it. An empty reaction leaves a last menu with nothing
    // after it, where the input runs out: transcript(t, {t.push, ""}) gives size + menu + push +
    // menu.
    for (const std::string& r : reactions) out += t.menu + r;
    return out;
}

// Built on the first call and kept for the whole run. Both common scripts walk this list, so each
// entry adds one Operations case and one Overflow case.
const std::vector<Texts>& members() {
    static const std::vector<Texts> all = {
        {.member = "stack02",
         .size = "Enter stack size (not more than 1000): ",
         .menu = "Press 1->Push, 2->Pop, 3->Top, 4->Quit\nEnter option: ",
         .push = "Enter value: ",
         .overflow = "Stack overflow.\n",
         .pop = {.before = "Removed element: ", .after = "\n"},
         .underflow = "Stack underflow.\n",
         .top = {.before = "Stack top element: ", .after = "\n"},
         .no_data = "No data.\n"},
        {.member = "stack03",
         .size = "enter the stack size n: ",
         .menu = "press 1- push, press 2- pop, press 3- top\nenter the option",
         .push = "enter value\n",
         .overflow = "stack overflow\n",
         .pop = {.before = "remove element: ", .after = ""},
         .underflow = "stack underflow\n",
         .top = {.before = "top element: ", .after = "\n"},
         .no_data = "no data\n"},
        {.member = "stack04",
         .size = "Enter Stack size n: ",
         .menu = "PRESS 1 -> Push, 2-> Pop, 3-> Top\nEnter option: ",
         .push = "Enter  value: ",
         .overflow = "Stack overflow\n",
         .pop = {.before = "Removed element: ", .after = "\n"},
         .underflow = "Stack Underflow\n",
         .top = {.before = "Stack Top element: ", .after = "\n"},
         .no_data = "No Data\n"},
        {.member = "stack05",
         .size = " Enter the stack size:\n",
         .menu = "Press 1->Push,2->Pop, 3->Top\n Enter option:\n",
         .push = "Enter value:",
         .overflow = "Stack Overflow",
         .pop = {.before = " Removed element:", .after = "\n"},
         .underflow = "Stack underflow",
         .top = {.before = "stack Top element:", .after = "\n"},
         .no_data = "No Data"},
        {.member = "stack06",
         .size = "Enter the stack size value\n",
         .menu = "press 1-push,press 2-pop,press 3-top \nEnter option: ",
         .push = "enter value:",
         .overflow = "stack overflow\n",
         .pop = {.before = "removed element:", .after = "\n"},
         .underflow = "stack underflow\n",
         .top = {.before = "stack top element:", .after = "\n"},
         .no_data = "no data \n"},
        {.member = "stack07",
         .size = "Enter Stack size n:",
         .menu = "press 1->Push, 2->pop , 3->Top\nEnter option:",
         .push = "Enter value:",
         .overflow = "stack overlow\nstack: 5 7 \n",
         .pop = {.before = "removed element:", .after = "\n"},
         .underflow = "stack underflow\n",
         .top = {.before = "stack top element:", .after = "\n"},
         .no_data = "No data\n",
         .at_overflow = AtOverflow::ends},
        {.member = "stack08",
         .size = "Enter stack size \n",
         .menu = "PRESS 1->PUSH,2->POP,3->TOP \n",
         .push = "Enter the value \n",
         .overflow = "Enter the value \nStack overflow \n",
         .pop = {.silent = true},
         .underflow = "Stack underflow \n",
         .top = {.before = "Stack top element ", .after = " \n"},
         .no_data = "No Data \n",
         .value_first = true},
        {.member = "stack09",
         .size = "Enter Stack size n: ",
         .menu = "Enter 1 -> Push, 2-> Pop,3-> Top \nEnter option: ",
         .push = "Enter value: ",
         .overflow = "Stack overflow \n",
         .pop = {.before = "Removed Element: ", .after = " \n"},
         .underflow = "Stack Underflow \n",
         .top = {.before = "Stack top element: ", .after = " \n"},
         .no_data = "No Data \n"},
        {.member = "stack10",
         .size = "Enter the stack size n:",
         .menu = "Press 1-> Push;2-> Pop;3-> Top;4-> stop loop\nEnter option:",
         .push = "Enter value:",
         .overflow = "Stack overflow\n",
         .pop = {.before = "removed element:", .after = "\n"},
         .underflow = "Stack underflow\n",
         .top = {.before = "Top element:", .after = "\n"},
         .no_data = "No Data\n"},
        {.member = "stack11",
         .size = "Enter Stack Size\n",
         .menu = "Press 1: Push\nPress 2: Pop\nPress 3: Top\n",
         .push = "Enter value:\n",
         .overflow = "Stack Overflow\n",
         .pop = {.before = "Removed element: ", .after = "\n"},
         .underflow = "Stack Underflow!\n",
         .top = {.before = "Top element: ", .after = "\n"},
         .no_data = "No data!!\n"},
        {.member = "stack12",
         .size = "enter stack size",
         .menu = "Press 1->Push, 2->pop,3-> Top",
         .push = "enter value",
         .overflow = "stack overflow\n",
         .pop = {.before = "removed element : ", .after = " "},
         .underflow = "stack underflow\n",
         .top = {.before = "stack top element : ", .after = "\n"},
         .no_data = "no data\n"},
        {.member = "stack13",
         .size = "Enter Stack size n:",
         .menu = " press1->Push , press2->Pop , press3->Top \n Enter option :",
         .push = "Enter value : ",
         .overflow = "Stack Overflow \n",
         .pop = {.before = "Removed Element is ", .after = " "},
         .underflow = "Stack Underflow \n",
         .top = {.before = " Stack top element ", .after = " "},
         .no_data = "No Data \n"},
        {.member = "stack16",
         .size = "Enter the Stack Size n:",
         .menu = "Press 1-> Push, 2-> Pop, 3->Top\nEnter option:",
         .push = "Enter the value:",
         .overflow = "Stack Overflow\n",
         .pop = {.before = "Removed Element:", .after = "\n"},
         .underflow = "Stack Underflow\n",
         .top = {.before = "Stack Top element:", .after = "\n"},
         .no_data = "No data\n",
         .at_overflow = AtOverflow::ends},
        {.member = "stack18",
         .size = "Enter Stack size:",
         .menu = "Press 1->Push ; 2->Pop ; 3-> Top\nEnter option:",
         .push = "Enter value:",
         .overflow = "Stack overflow\n",
         .pop = {.before = "Removed element=", .after = "\n"},
         .underflow = "Stack Underflow\n",
         .top = {.before = "Stack Top Element=", .after = "\n"},
         .no_data = "No Data\n"},
        {.member = "stack19",
         .size = "enter stack size\n",
         .menu = "press 1->push,2->pop,3->top\nenter option\n",
         .push = "enter value\n",
         .overflow = "stack overflow\n",
         .pop = {.before = "removed element ", .after = " \n"},
         .underflow = "stack underflow\n",
         .top = {.before = "stack top element: ", .after = " \n"},
         .no_data = "no data\n",
         .at_overflow = AtOverflow::ends},
        {.member = "stack20",
         .size = "Enter stack size n: ",
         .menu = "Press 1->Push, 2->Pop,3->Top\nEnter option: ",
         .push = "Enter element: ",
         .overflow = "Stack Overflow\n",
         .pop = {.before = "Removed element: ", .after = "\n"},
         .underflow = "Stack Underflow\n",
         .top = {.before = "Top element: ", .after = "\n"},
         .no_data = "No Data\n",
         .at_overflow = AtOverflow::ends},
        {.member = "stack21",
         .size = "Enter Stack size n: ",
         .menu = "Press 1 -> Push,2 -> Pop,3 -> Top,Press 4 -> Exit\nEnter option: ",
         .push = "Enter value: ",
         .overflow = "Stack overflow\n",
         .pop = {.before = "Removed Element: ", .after = "\n"},
         .underflow = "Stack Underflow\n",
         .top = {.before = "Stack Top Element: ", .after = "\n"},
         .no_data = "No Data\n"},
        {.member = "stack22",
         .size = "\n Enter stack size: ",
         .menu = "\n Press 1-> Push, 2-> Pop, 3-> TopEnter option: ",
         .push = "Enter value:",
         .overflow = " Stack Overflow",
         .pop = {.before = "", .after = ""},
         .underflow = "\nStack Underflow",
         .top = {.before = "", .after = ""},
         .no_data = "\n No data"},
        {.member = "stack23",
         .size = "Enter Stack size n:",
         .menu = "Press 1->Push,2->Pop,3->Top\nEnter option:",
         .push = "Enter value",
         .overflow = "stack overflow\n",
         .pop = {.before = "Removed element:", .after = "\n"},
         .underflow = "Stack Underflow\n",
         .top = {.before = "Stack top element:", .after = "\n"},
         .no_data = "No data\n",
         .at_overflow = AtOverflow::ends},
        {.member = "stack24",
         .size = "Enter stack size : ",
         .menu = "Press 1 -> Push , 2 -> Pop , 3->Top\nEnter option : ",
         .push = "Enter value : ",
         .overflow = "Enter value : Stack Overflow\n",
         .pop = {.before = "Removed Element : ", .after = "\n"},
         .underflow = "Stack Underflow\n",
         .top = {.before = "Stack Top element : ", .after = "\n"},
         .no_data = "No Data\n",
         .at_overflow = AtOverflow::ends,
         .value_first = true},
        {.member = "stack26",
         .size = "Enter Stack size n:",
         .menu = "Press 1 -> Push, 2 -> Pop, 3 -> Top\nEnter option:",
         .push = "Enter value:",
         .overflow = "Stack overflow\n",
         .pop = {.before = "Removed Element: ", .after = " \n"},
         .underflow = "Stack Underflow\n",
         .top = {.before = "Stack Top Element: ", .after = " \n"},
         .no_data = "No Data"},
        {.member = "stack27",
         .size = "Enter Stack size : ",
         .menu = "Press 1-> Push, 2-> Pop, 3-> Top\nEnter option : ",
         .push = "Enter value : ",
         .overflow = "Stack overflow\n",
         .pop = {.before = "Removed element : ", .after = "\n"},
         .underflow = "Stack Underflow\n",
         .top = {.before = "Stack Top Element : ", .after = "\n"},
         .no_data = "No Data\n"},
        {.member = "stack28",
         .size = "Enter the stack size n:press option as 4 to exit",
         .menu = "Press 1->Push,2->Pop,3->Top\nEnter option:",
         .push = "enter value:",
         .overflow = "stack overflow\n",
         .pop = {.before = "removed element:", .after = "\n"},
         .underflow = "stack underflow\n",
         .top = {.before = "Stack Top element:", .after = "\n"},
         .no_data = "no data\n"},
    };
    return all;
}

// n = 2: Push 5, Push 7, Top twice, Pop three times, Top; then the input ends at the
// menu, which ends the program quietly.
std::vector<Case> last_in_first_out() {
    // The input reads: size 2; 1 and 5; 1 and 7; 3; 3; 2; 2; 2; 3; then nothing. That gives nine
    // reactions, each after its own menu. Top twice shows 7 both times, so Top does not remove.
    // The pops then give 7 before 5, and the third Pop and the last Top meet an empty stack.
    std::vector<Case> cases;
    // Every common member gets the same input; only its Texts change the expected output.
    for (const Texts& t : members())
        cases.push_back({.situation = "last_in_first_out",
                         .run = {.member = t.member, .input = "2\n1\n5\n1\n7\n3\n3\n2\n2\n2\n3\n"},
                         .out = transcript(t, {t.push, t.push, t.top.with(7), t.top.with(7), t.pop.with(7),
                                               t.pop.with(5), t.underflow, t.no_data, ""})});
    return cases;
}

// n = 2: the third Push meets a full stack; where the menu goes on, Top shows that the
// stack kept its two elements.
std::vector<Case> overflow() {
    // Input: size 2, Push 5, Push 7, a third Push on the now full stack, then Top.
    std::vector<Case> cases;
    for (const Texts& t : members()) {
        // A value-first member reads a value even when the stack is full, so 9 is typed for it.
        // Without that, the "3" meant for Top would be read as the dropped value, and no Top would
        // be asked for.
        const std::string third_push = t.value_first ? "1\n9\n" : "1\n";
        // Members that end at overflow expect the output to stop at the overflow text. The others
        // show Top with 7, the last element pushed, and then one menu where the input ends.
        cases.push_back({.situation = "overflow_after_n_pushes",
                         .run = {.member = t.member, .input = "2\n1\n5\n1\n7\n" + third_push + "3\n"},
                         .out = t.at_overflow == AtOverflow::ends
                                    ? transcript(t, {t.push, t.push, t.overflow})
                                    : transcript(t, {t.push, t.push, t.overflow, t.top.with(7), ""})});
    }
    return cases;
}

// The two common scripts, registered as Operations and Overflow.
const dialogue::Tests operations_tests{"Operations", last_in_first_out};
const dialogue::Tests overflow_tests{"Overflow", overflow};

// Texts of the members with a dialogue unlike the rest.
const std::string m01 = "\nPress 1->Push,2->Pop,3-Top\nEnter option: ";
// stack02 offers option 4 to quit and answers it with "Bye!\n".
const std::string m02 = "Press 1->Push, 2->Pop, 3->Top, 4->Quit\nEnter option: ";
// stack02's size prompt, printed again each time the size is asked again.
const std::string s02 = "Enter stack size (not more than 1000): ";
// stack15's menu, which ends without a newline, so each reaction follows "Enter option:" on the
// same line.
const std::string m15 = "Press 1->Push, 2->Pop, -> 3->Top\nEnter option:";
// stack17's menu starts with a newline, and each of its reactions also starts with one, as in
// "\nEnter Value:".
const std::string m17 = "\nPress 1->Push, 2->Pop, 3->Top\nEnter Option:";
// stack17 asks this after every reaction. An answer of 1 brings the menu back, 0 ends the run, and
// letters print the error line and ask again.
const std::string q17 = "\nTo continue, press 1, else press 0\n";
// stack25's menu has no newline, so reactions and the next menu run together, as in "Removed
// element:3" followed by the menu.
const std::string m25 = "Press 1->Push,Press 2->Pop,Press 3->Top";

using dialogue::repeat;

// Ways of ending, odd options and the reactions peculiar to one member.
const std::string s14 = "enter n: enter elements: enter choice ch\n";
// Outputs here are written out in full, since they follow no common script. stack14 serves one
// choice: in push_then_ends it reads 9 for the Push and ends, and the later 3 is never read.
// stack15 offers n + 1 menus, and options off the menu still use one up: with n = 1, the 8 and the
// 9 take both menus, so the final 3 is never read.
std::vector<Case> own_ways() {
    // stack25 with n = 1 offers four menus: Push 3, Top shows 3, Pop removes 3, and Top finds "No
    // Data", with the last 3 unread. In letters_not_counted, the x is reported and the menu comes
    // again without using one up. Five menus appear for four counted replies, and the fifth 3 is
    // never read.
    return {
        // stack01 ends at its first overflow, underflow or no-data message, or an option off the menu.
        Case{.situation = "lifo_until_underflow",
             .run = {.member = "stack01", .input = "2\n1\n5\n1\n7\n3\n2\n2\n2\n3\n"},
             .out = "\nEnter Stack size:" + m01 + "\nEnter value: " + m01 + "\nEnter value: " + m01 +
                    "\nStack Top element:7" + m01 + "\nRemoved element: 7" + m01 + "\nRemoved element: 5" + m01 +
                    "\nStack underflow"},
        Case{.situation = "no_data_ends",
             .run = {.member = "stack01", .input = "3\n3\n1\n"},
             .out = "\nEnter Stack size:" + m01 + "\nNo data"},
        Case{.situation = "overflow_ends",
             .run = {.member = "stack01", .input = "1\n1\n4\n1\n3\n"},
             .out = "\nEnter Stack size:" + m01 + "\nEnter value: " + m01 + "\nStack overflow"},
        Case{.situation = "other_option_ends",
             .run = {.member = "stack01", .input = "1\n4\n1\n"},
             .out = "\nEnter Stack size:" + m01},
        // stack02: the size is asked again outside 0 to 1000; 0 makes every Push overflow.
        Case{.situation = "size_asked_again",
             .run = {.member = "stack02", .input = "-1\n1001\n1\n4\n"},
             .out = s02 + "Enter valid stack size.\n" + s02 + "Enter valid stack size.\n" + s02 + m02 + "Bye!\n"},
        Case{.situation = "size_zero_always_full",
             .run = {.member = "stack02", .input = "0\n1\n1\n4\n"},
             .out = s02 + m02 + "Stack overflow.\n" + m02 + "Stack overflow.\n" + m02 + "Bye!\n"},
        Case{.situation = "size_thousand",
             .run = {.member = "stack02", .input = "1000\n1\n8\n3\n4\n"},
             .out = s02 + m02 + "Enter value: " + m02 + "Stack top element: 8\n" + m02 + "Bye!\n"},
        Case{.situation = "other_option_and_quit",
             .run = {.member = "stack02", .input = "1\n0\n4\n1\n"},
             .out = s02 + m02 + "Enter valid option.\n" + m02 + "Bye!\n"},
        // stack03 ends at once for a size of 0 or below; other options are ignored.
        Case{.situation = "size_zero_ends",
             .run = {.member = "stack03", .input = "0\n1\n5\n"},
             .out = "enter the stack size n: "},
        Case{.situation = "negative_size_ends",
             .run = {.member = "stack03", .input = "-3\n1\n"},
             .out = "enter the stack size n: "},
        Case{.situation = "other_option_ignored",
             .run = {.member = "stack03", .input = "1\n9\n3\n"},
             .out = "enter the stack size n: press 1- push, press 2- pop, press 3- top\nenter the option"
                    "press 1- push, press 2- pop, press 3- top\nenter the optionno data\n"
                    "press 1- push, press 2- pop, press 3- top\nenter the option"},
        Case{.situation = "option_four_ends",
             .run = {.member = "stack04", .input = "3\n1\n6\n4\n3\n"},
             .out = "Enter Stack size n: PRESS 1 -> Push, 2-> Pop, 3-> Top\nEnter option: Enter  value: "
                    "PRESS 1 -> Push, 2-> Pop, 3-> Top\nEnter option: "},
        Case{.situation = "option_zero_ends",
             .run = {.member = "stack04", .input = "3\n0\n"},
             .out = "Enter Stack size n: PRESS 1 -> Push, 2-> Pop, 3-> Top\nEnter option: "},
        Case{.situation = "other_option_ignored",
             .run = {.member = "stack05", .input = "1\n4\n3\n"},
             .out = " Enter the stack size:\n" + repeat("Press 1->Push,2->Pop, 3->Top\n Enter option:\n", 2) +
                    "No Data" + "Press 1->Push,2->Pop, 3->Top\n Enter option:\n"},
        // stack07: a Top right after a Pop shows the element now on top.
        Case{.situation = "top_after_pop",
             .run = {.member = "stack07", .input = "3\n1\n5\n1\n7\n2\n3\n"},
             .out = "Enter Stack size n:" + repeat("press 1->Push, 2->pop , 3->Top\nEnter option:Enter value:", 2) +
                    "press 1->Push, 2->pop , 3->Top\nEnter option:removed element:7\n"
                    "press 1->Push, 2->pop , 3->Top\nEnter option:stack top element:5\n"
                    "press 1->Push, 2->pop , 3->Top\nEnter option:"},
        Case{.situation = "invalid_option",
             .run = {.member = "stack07", .input = "1\n5\n"},
             .out = "Enter Stack size n:press 1->Push, 2->pop , 3->Top\nEnter option:"
                    "invalid option\npress 1->Push, 2->pop , 3->Top\nEnter option:"},
        Case{.situation = "listing_after_pops",
             .run = {.member = "stack07", .input = "1\n1\n4\n2\n1\n6\n1\n"},
             .out = "Enter Stack size n:" + repeat("press 1->Push, 2->pop , 3->Top\nEnter option:Enter value:", 1) +
                    "press 1->Push, 2->pop , 3->Top\nEnter option:removed element:4\n" +
                    repeat("press 1->Push, 2->pop , 3->Top\nEnter option:Enter value:", 1) +
                    "press 1->Push, 2->pop , 3->Top\nEnter option:stack overlow\nstack: 6 \n"},
        // stack08: Pop prints nothing and Top then shows the new top.
        Case{.situation = "silent_pop",
             .run = {.member = "stack08", .input = "3\n1\n5\n1\n7\n2\n3\n"},
             .out = "Enter stack size \n" + repeat("PRESS 1->PUSH,2->POP,3->TOP \nEnter the value \n", 2) +
                    repeat("PRESS 1->PUSH,2->POP,3->TOP \n", 2) +
                    "Stack top element 5 \nPRESS 1->PUSH,2->POP,3->TOP \n"},
        Case{.situation = "invalid_option",
             .run = {.member = "stack09", .input = "1\n5\n"},
             .out = "Enter Stack size n: Enter 1 -> Push, 2-> Pop,3-> Top \nEnter option: "
                    "Enter valid option \nEnter 1 -> Push, 2-> Pop,3-> Top \nEnter option: "},
        Case{.situation = "invalid_option_then_stop",
             .run = {.member = "stack10", .input = "1\n7\n4\n3\n"},
             .out = "Enter the stack size n:Press 1-> Push;2-> Pop;3-> Top;4-> stop loop\nEnter option:Enter "
                    "option (1-4)\n"
                    "Press 1-> Push;2-> Pop;3-> Top;4-> stop loop\nEnter option:"},
        // stack14 serves one choice on the stack of the elements typed, then ends.
        Case{.situation = "push_then_ends",
             .run = {.member = "stack14", .input = "3\n4 5 6\n1\n9\n3\n"},
             .out = s14 + "enter value\n"},
        Case{.situation = "pop_removes_last_typed",
             .run = {.member = "stack14", .input = "3\n4 5 6\n2\n"},
             .out = s14 + "6\n"},
        Case{.situation = "top", .run = {.member = "stack14", .input = "2\n4 5\n3\n"}, .out = s14 + "5\n"},
        Case{.situation = "pop_on_empty",
             .run = {.member = "stack14", .input = "0\n2\n"},
             .out = s14 + "stack underflow\n"},
        Case{.situation = "top_on_empty", .run = {.member = "stack14", .input = "0\n3\n"}, .out = s14 + "no data\n"},
        Case{.situation = "push_on_full",
             .run = {.member = "stack14", .input = "10\n1 2 3 4 5 6 7 8 9 10\n1\n"},
             .out = s14 + "stack overflow\n"},
        Case{.situation = "other_choice_does_nothing", .run = {.member = "stack14", .input = "1\n4\n7\n"}, .out = s14},
        Case{.situation = "end_of_input_at_choice", .run = {.member = "stack14", .input = "1\n4\n"}, .out = s14},
        Case{.situation = "letters_at_choice_ask_again",
             .run = {.member = "stack14", .input = "1\n4\nx\n3\n"},
             .out = s14 + "enter choice ch\n4\n",
             .err = "expected a whole number"},
        // stack15 offers its menu n + 1 times.
        Case{.situation = "three_menus_for_two",
             .run = {.member = "stack15", .input = "2\n1\n5\n1\n7\n1\n3\n"},
             .out = "Enter the size of array:" + m15 + "Enter Value:" + m15 + "Enter Value:" + m15 + "Stack Overflow"},
        Case{.situation = "lifo_in_six_menus",
             .run = {.member = "stack15", .input = "5\n1\n5\n1\n7\n3\n2\n2\n2\n3\n"},
             .out = "Enter the size of array:" + m15 + "Enter Value:" + m15 + "Enter Value:" + m15 +
                    "Stack Top Element: 7\n" + m15 + "removed element = 7\n" + m15 + "removed element = 5\n" + m15 +
                    "stack underflow\n"},
        Case{.situation = "other_options_count",
             .run = {.member = "stack15", .input = "1\n8\n9\n3\n"},
             .out = "Enter the size of array:" + m15 + m15},
        // stack17 goes on only when the answer is 1.
        Case{.situation = "lifo",
             .run = {.member = "stack17", .input = "2\n1\n5\n1\n1\n7\n1\n1\n1\n3\n1\n2\n1\n2\n1\n2\n1\n3\n0\n"},
             .out = "Enter Stack Size n:" + m17 + "\nEnter Value:" + q17 + m17 + "\nEnter Value:" + q17 + m17 +
                    "\nStack Overflow" + q17 + m17 + "\nStack Top Element:7" + q17 + m17 + "\nRemoved Element = 7" +
                    q17 + m17 + "\nRemoved Element = 5" + q17 + m17 + "\nStack Underflow" + q17 + m17 + "\nNo Data" +
                    q17},
        Case{.situation = "answer_two_ends",
             .run = {.member = "stack17", .input = "2\n5\n2\n3\n"},
             .out = "Enter Stack Size n:" + m17 + "\nIncorrect Input" + q17},
        Case{.situation = "letters_ask_again",
             .run = {.member = "stack17", .input = "2\n3\nyes\n1\n3\n0\n"},
             .out = "Enter Stack Size n:" + m17 + "\nNo Data" + q17 + q17 + m17 + "\nNo Data" + q17,
             .err = "expected a whole number"},
        // stack18: a refused Pop counts for nothing.
        Case{.situation = "refused_pop_not_counted",
             .run = {.member = "stack18", .input = "1\n2\n1\n4\n3\n1\n"},
             .out = "Enter Stack size:Press 1->Push ; 2->Pop ; 3-> Top\nEnter option:Stack Underflow\n"
                    "Press 1->Push ; 2->Pop ; 3-> Top\nEnter option:Enter value:Press 1->Push ; 2->Pop ; 3-> "
                    "Top\nEnter option:"
                    "Stack Top Element=4\nPress 1->Push ; 2->Pop ; 3-> Top\nEnter option:Stack overflow\n"
                    "Press 1->Push ; 2->Pop ; 3-> Top\nEnter option:"},
        Case{.situation = "invalid_choice",
             .run = {.member = "stack20", .input = "1\n0\n"},
             .out = "Enter stack size n: Press 1->Push, 2->Pop,3->Top\nEnter option: "
                    "Invalid Choice\nPress 1->Push, 2->Pop,3->Top\nEnter option: "},
        // stack21 reads the size again, without a prompt, while it is 0 or below.
        Case{.situation = "size_read_again",
             .run = {.member = "stack21", .input = "0\n-3\n4\n5\n4\n3\n"},
             .out = "Enter Stack size n: Press 1 -> Push,2 -> Pop,3 -> Top,Press 4 -> Exit\nEnter option: Enter "
                    "correct choice"
                    "Press 1 -> Push,2 -> Pop,3 -> Top,Press 4 -> Exit\nEnter option: "},
        // stack22: its empty-place mark is an ordinary value once pushed.
        Case{.situation = "mark_value_pushed",
             .run = {.member = "stack22", .input = "2\n1\n-100002\n3\n2\n3\n"},
             .out = "\n Enter stack size: " + repeat("\n Press 1-> Push, 2-> Pop, 3-> TopEnter option: ", 1) +
                    "Enter value:" + "\n Press 1-> Push, 2-> Pop, 3-> TopEnter option: -100002" +
                    "\n Press 1-> Push, 2-> Pop, 3-> TopEnter option: -100002" +
                    "\n Press 1-> Push, 2-> Pop, 3-> TopEnter option: \n No data" +
                    "\n Press 1-> Push, 2-> Pop, 3-> TopEnter option: "},
        // stack25 offers its menu 4 x n times; a reply that is not a number does not count.
        Case{.situation = "four_menus_for_one",
             .run = {.member = "stack25", .input = "1\n1\n3\n3\n2\n3\n"},
             .out = "enter stack size n:" + m25 + "enter value:" + m25 + "3" + m25 + "Removed element:3" + m25 +
                    "No Data"},
        Case{.situation = "letters_not_counted",
             .run = {.member = "stack25", .input = "1\nx\n3\n3\n3\n3\n3\n"},
             .out = "enter stack size n:" + repeat(m25, 2) + repeat("No Data" + m25, 3) + "No Data",
             .err = "expected a whole number"},
        Case{.situation = "overflow_goes_on",
             .run = {.member = "stack25", .input = "1\n1\n6\n1\n3\n9\n"},
             .out = "enter stack size n:" + m25 + "enter value:" + m25 + "stack overflow" + m25 + "6" + m25},
        Case{.situation = "option_four_ends_others_ignored",
             .run = {.member = "stack26", .input = "1\n5\n4\n3\n"},
             .out = "Enter Stack size n:" + repeat("Press 1 -> Push, 2 -> Pop, 3 -> Top\nEnter option:", 2)},
        Case{.situation = "other_option_ends",
             .run = {.member = "stack27", .input = "1\n0\n3\n"},
             .out = "Enter Stack size : Press 1-> Push, 2-> Pop, 3-> Top\nEnter option : "},
        // stack28: a pushed 0 looks like an empty place.
        Case{.situation = "pushed_zero_looks_empty",
             .run = {.member = "stack28", .input = "3\n1\n0\n3\n2\n4\n3\n"},
             .out = "Enter the stack size n:press option as 4 to exitPress 1->Push,2->Pop,3->Top\nEnter "
                    "option:enter value:"
                    "Press 1->Push,2->Pop,3->Top\nEnter option:no data\nPress 1->Push,2->Pop,3->Top\nEnter "
                    "option:stack "
                    "underflow\n"
                    "Press 1->Push,2->Pop,3->Top\nEnter option:"},
        // n = 3 with 5, 0, 7 pushed: after 7 is popped the 0 hides the 5, which still
        // takes its place, so one more Push fills the stack.
        Case{.situation = "zero_hides_elements_below",
             .run = {.member = "stack28", .input = "3\n1\n5\n1\n0\n1\n7\n1\n2\n3\n1\n9\n1\n"},
             .out = "Enter the stack size n:press option as 4 to exit" +
                    repeat("Press 1->Push,2->Pop,3->Top\nEnter option:enter value:", 3) +
                    "Press 1->Push,2->Pop,3->Top\nEnter option:stack overflow\n"
                    "Press 1->Push,2->Pop,3->Top\nEnter option:removed element:7\n"
                    "Press 1->Push,2->Pop,3->Top\nEnter option:no data\n"
                    "Press 1->Push,2->Pop,3->Top\nEnter option:enter value:"
                    "Press 1->Push,2->Pop,3->Top\nEnter option:stack overflow\n"
                    "Press 1->Push,2->Pop,3->Top\nEnter option:"}};
}
// Registered as OwnWays.
const dialogue::Tests own_ways_tests{"OwnWays", own_ways};

// The input policy: letters at the menu are reported and the menu comes again; the end
// of input after a prompt for a value ends the run with status 1; sizes that the
// storage cannot hold are refused.
const std::string m10 = "Press 1-> Push;2-> Pop;3-> Top;4-> stop loop\nEnter option:";
// A letter, or a number too big for int, at a menu prints one error line and the menu again with
// no reaction, and no status is set for these cases. A bad reply to a value prompt, or input
// ending there, ends the run with status 1. stack17 ends quietly when input stops at its question.
// stack19 with no input at all fails at the size.
std::vector<Case> policy() {
    // Size limits differ: 0 to 10 for stack01, 14 and 25; 0 to 19 for stack07; 0 to 50 for
    // stack23; 0 to 100 for stack05, 09, 10 and 27. stack03, 06, 11, 21 and 28 take 1 to 1000000,
    // so 0 is refused for 06 and 28. stack21 rereads its 0 without a prompt and then refuses
    // 1000001. A size of 0 gives overflow on Push and underflow on Pop.
    return {Case{.situation = "letters_at_menu",
                 .run = {.member = "stack02", .input = "2\nabc\n3\n4\n"},
                 .out = s02 + m02 + m02 + "No data.\n" + m02 + "Bye!\n",
                 .err = "expected a whole number"},
            Case{.situation = "huge_option_at_menu",
                 .run = {.member = "stack02", .input = "2\n99999999999\n4\n"},
                 .out = s02 + m02 + m02 + "Bye!\n",
                 .err = "expected a whole number from -2147483648 to 2147483647"},
            Case{.situation = "letters_at_menu",
                 .run = {.member = "stack08", .input = "1\nx\n3\n"},
                 .out = "Enter stack size \n" + repeat("PRESS 1->PUSH,2->POP,3->TOP \n", 2) +
                        "No Data \nPRESS 1->PUSH,2->POP,3->TOP \n",
                 .err = "expected a whole number"},
            Case{.situation = "input_ends_at_value",
                 .run = {.member = "stack02", .input = "2\n1\n"},
                 .out = s02 + m02 + "Enter value: ",
                 .status = 1,
                 .err = "expected a whole number, found the end of input"},
            Case{.situation = "letters_for_value",
                 .run = {.member = "stack24", .input = "2\n1\nten\n"},
                 .out = "Enter stack size : Press 1 -> Push , 2 -> Pop , 3->Top\n"
                        "Enter option : Enter value : ",
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "input_ends_at_question",
                 .run = {.member = "stack17", .input = "2\n3\n"},
                 .out = "Enter Stack Size n:" + m17 + "\nNo Data" + q17},
            Case{.situation = "input_ends_at_size",
                 .run = {.member = "stack19"},
                 .out = "enter stack size\n",
                 .status = 1,
                 .err = "found the end of input"},
            // A size of 0 is a stack that is full and empty at once.
            Case{.situation = "size_zero",
                 .run = {.member = "stack10", .input = "0\n1\n2\n3\n4\n"},
                 .out = "Enter the stack size n:" + m10 + "Stack overflow\n" + m10 + "Stack underflow\n" + m10 +
                        "No Data\n" + m10},
            Case{.situation = "size_zero_ends_at_overflow",
                 .run = {.member = "stack01", .input = "0\n1\n"},
                 .out = "\nEnter Stack size:\nPress 1->Push,2->Pop,3-Top\nEnter option: \nStack overflow"},
            Case{.situation = "size_zero_lists_nothing",
                 .run = {.member = "stack07", .input = "0\n1\n"},
                 .out = "Enter Stack size n:press 1->Push, 2->pop , 3->Top\nEnter option:stack overlow\nstack: \n"},
            Case{.situation = "size_zero",
                 .run = {.member = "stack23", .input = "0\n1\n"},
                 .out = "Enter Stack size n:Press 1->Push,2->Pop,3->Top\nEnter option:stack overflow\n"},
            Case{.situation = "size_zero_offers_no_menu",
                 .run = {.member = "stack25", .input = "0\n"},
                 .out = "enter stack size n:"},
            Case{.situation = "size_above_ten",
                 .run = {.member = "stack01", .input = "11\n"},
                 .out = "\nEnter Stack size:",
                 .status = 1,
                 .err = "n must be from 0 to 10"},
            Case{.situation = "size_above_hundred",
                 .run = {.member = "stack05", .input = "101\n"},
                 .out = " Enter the stack size:\n",
                 .status = 1,
                 .err = "n must be from 0 to 100"},
            Case{.situation = "size_twenty",
                 .run = {.member = "stack07", .input = "20\n"},
                 .out = "Enter Stack size n:",
                 .status = 1,
                 .err = "n must be from 0 to 19"},
            Case{.situation = "negative_size",
                 .run = {.member = "stack09", .input = "-1\n"},
                 .out = "Enter Stack size n: ",
                 .status = 1,
                 .err = "n must be from 0 to 100"},
            Case{.situation = "size_above_hundred",
                 .run = {.member = "stack10", .input = "101\n"},
                 .out = "Enter the stack size n:",
                 .status = 1,
                 .err = "n must be from 0 to 100"},
            Case{.situation = "size_above_ten",
                 .run = {.member = "stack14", .input = "11\n"},
                 .out = "enter n: ",
                 .status = 1,
                 .err = "n must be from 0 to 10"},
            Case{.situation = "size_above_fifty",
                 .run = {.member = "stack23", .input = "51\n"},
                 .out = "Enter Stack size n:",
                 .status = 1,
                 .err = "n must be from 0 to 50"},
            Case{.situation = "size_above_ten",
                 .run = {.member = "stack25", .input = "11\n"},
                 .out = "enter stack size n:",
                 .status = 1,
                 .err = "n must be from 0 to 10"},
            Case{.situation = "size_above_hundred",
                 .run = {.member = "stack27", .input = "101\n"},
                 .out = "Enter Stack size : ",
                 .status = 1,
                 .err = "n must be from 0 to 100"},
            Case{.situation = "size_zero",
                 .run = {.member = "stack06", .input = "0\n"},
                 .out = "Enter the stack size value\n",
                 .status = 1,
                 .err = "n must be from 1 to 1000000"},
            Case{.situation = "size_zero",
                 .run = {.member = "stack28", .input = "0\n"},
                 .out = "Enter the stack size n:",
                 .status = 1,
                 .err = "n must be from 1 to 1000000"},
            Case{.situation = "size_above_million",
                 .run = {.member = "stack11", .input = "1000001\n"},
                 .out = "Enter Stack Size\n",
                 .status = 1,
                 .err = "n must be from 1 to 1000000"},
            Case{.situation = "size_above_million",
                 .run = {.member = "stack03", .input = "1000001\n"},
                 .out = "enter the stack size n: ",
                 .status = 1,
                 .err = "n must be from 1 to 1000000"},
            Case{.situation = "size_above_million",
                 .run = {.member = "stack21", .input = "0\n1000001\n"},
                 .out = "Enter Stack size n: ",
                 .status = 1,
                 .err = "n must be from 1 to 1000000"}};
}
// Registered as Policy.
const dialogue::Tests policy_tests{"Policy", policy};

// Session transcripts (COURSEWORK_TRANSCRIPT set, as ./run --transcript does): each
// line of input shows once, where the first read from it is made; a last line without
// its newline gets one; the end of input stops the dialogue as it would without the
// transcript. Without the variable nothing is added.
std::vector<Case> transcripts() {
    // Passed as .env to both cases, so only these runs echo their input.
    const std::map<std::string, std::string> transcript_on = {{"COURSEWORK_TRANSCRIPT", "1"}};
    // The same text as m02. In the transcript each option is echoed right after "Enter option: ",
    // followed by a newline.
    const std::string stack02_menu = "Press 1->Push, 2->Pop, 3->Top, 4->Quit\nEnter option: ";
    // In "menu", each reply is echoed after the prompt that reads it: 2 after the size prompt, 1,
    // 3 and 4 after the menus, and 8 after "Enter value: ". In menu_at_end_of_input the last menu
    // meets no input, so nothing is echoed after it, and no status or error line is expected.
    return {
        Case{.situation = "menu",
             .run = {.member = "stack02", .input = "2\n1\n8\n3\n4\n", .env = transcript_on},
             .out = "Enter stack size (not more than 1000): 2\n" + stack02_menu + "1\nEnter value: 8\n" + stack02_menu +
                    "3\nStack top element: 8\n" + stack02_menu + "4\nBye!\n"},
        Case{.situation = "menu_at_end_of_input",
             .run = {.member = "stack02", .input = "1\n", .env = transcript_on},
             .out = "Enter stack size (not more than 1000): 1\n" + stack02_menu},
    };
}

// Registered as Transcript.
const dialogue::Tests transcript_tests{"Transcript", transcripts};

}  // namespace
