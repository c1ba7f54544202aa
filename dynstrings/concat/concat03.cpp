// Concatenation both ways: keeps the strings in fixed arrays and ignores the lengths it
// reads; T+S is built in a separate array, S+T in place in string-1's array.
#include <cstdio>
#include <cstring>

#include "console.hpp"

namespace {

constexpr int word_capacity = 15;  // each string and its terminating zero
// string-1's array also receives string-2 when S+T is built in place, so it has room
// for both strings and one terminating zero.
constexpr int joined_capacity = 2 * (word_capacity - 1) + 1;
constexpr int result_capacity = 100;

}  // namespace

int main() {
    int length1 = 0;
    int length2 = 0;
    char string1[joined_capacity];
    char string2[word_capacity];
    char copy1[result_capacity];
    char string2_string1[result_capacity];
    std::printf("Enter the length of string-1:");
    rt::read("%d", &length1);
    std::printf("\nEnter the length of string-2:");
    rt::read("%d", &length2);
    std::printf("\nEnter the characters in string-1:");
    rt::read("%14s", string1);
    std::printf("\nEnter characters in string-2:");
    rt::read("%14s", string2);
    std::strcpy(string2_string1, string2);
    std::strcpy(copy1, string1);
    std::strcat(string2_string1, copy1);
    std::strcat(string1, string2);
    std::printf("\nResult string-1 + string-2 =%s", string1);
    std::printf("\nResult string-2 + string-1 =%s", string2_string1);
    return 0;
}
