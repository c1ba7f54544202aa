// Frequencies of values in an array sized at run time, read without prompts: each
// distinct value is reported with its count, then the most frequent value is named
// (the earliest on equal counts). The array holds at least one value.
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

constexpr int not_counted = -7;

// Marks every later copy of a value 0 and its first occurrence with the value's count.
void count_distinct(const std::vector<int>& a, std::vector<int>& mark) {
    const std::size_t n = a.size();
    for (std::size_t i = 0; i < n; ++i) {
        int count = 1;
        for (std::size_t j = i + 1; j < n; ++j) {
            if (a[j] == a[i]) {
                ++count;
                mark[j] = 0;
            }
        }
        if (mark[i] != 0) mark[i] = count;
    }
}

int most_frequent(const std::vector<int>& a, const std::vector<int>& mark) {
    int best_mark = mark[0];
    int best_value = a[0];
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (mark[i] != 0 && mark[i] > best_mark) {
            best_mark = mark[i];
            best_value = a[i];
        }
    }
    return best_value;
}

}  // namespace

int main() {
    int n = 0;
    rt::read("%d", &n);
    // The most frequent value starts from the first element, so there must be one.
    rt::check_range(n, 1, rt::max_run_time_size, "n");
    std::vector<int> a(static_cast<std::size_t>(n));
    std::vector<int> mark(static_cast<std::size_t>(n), not_counted);
    for (int& v : a) rt::read("%d", &v);
    count_distinct(a, mark);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (mark[i] != 0) std::printf("%d occurs %d times\n", a[i], mark[i]);
    std::printf("\n Numbers with highest frequency is %d\n", most_frequent(a, mark));
    return 0;
}
