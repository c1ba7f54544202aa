// Linear or binary search over an array sized at run time, positions counted from 1.
// Finds are counted: the linear search reports every match, the binary search the
// first middle that holds x; a run with no find ends with "Search Unsuccessful".
// Every run ends with a newline.
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

void report(int index) { std::printf("Successful search. Position:%d", index + 1); }

int linear_search(const std::vector<int>& a, int x) {
    int found = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == x) {
            report(static_cast<int>(i));
            ++found;
        }
    }
    return found;
}

int binary_search(const std::vector<int>& a, int x) {
    int low = 0;
    int high = static_cast<int>(a.size()) - 1;
    int middle = (low + high) / 2;
    while (low <= high) {
        if (a[middle] < x) {
            low = middle + 1;
        } else if (a[middle] == x) {
            report(middle);
            return 1;
        } else {
            high = middle - 1;
        }
        middle = (low + high) / 2;
    }
    return 0;
}

}  // namespace

int main() {
    int n = 0;
    int x = 0;
    int choice = 0;
    std::printf("Enter the size:");
    rt::read("%d", &n);
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<int> a(static_cast<std::size_t>(n));
    std::printf("Enter the elements:");
    for (int& v : a) rt::read("%d", &v);
    std::printf("Enter the Search element:");
    rt::read("%d", &x);
    std::printf("Enter the algorithm:Press 1 for linear search and 2 for binary search");
    rt::read("%d", &choice);
    int found = 0;
    if (choice == 1) found = linear_search(a, x);
    else if (choice == 2) found = binary_search(a, x);
    if (found == 0) std::printf("Search Unsuccessful");
    std::printf("\n");
    return 0;
}
