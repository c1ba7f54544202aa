/* klargest07's dialogue in plain C, the yardstick for start-up: read n, k and n
   elements, sort them, print every element equal to the k-th largest. */
#include <stdio.h>

int main(void) {
    int n = 0, k = 0, a[100];
    printf("Enter n:");
    if (scanf("%d", &n) != 1 || n < 1 || n > 100) return 1;
    printf("Enter k:");
    if (scanf("%d", &k) != 1 || k < 1 || k > n) return 1;
    puts("Enter the elements of array");
    for (int i = 0; i < n; ++i)
        if (scanf("%d", &a[i]) != 1) return 1;
    for (int pass = 0; pass < n - 1; ++pass)
        for (int i = 0; i < n - 1; ++i)
            if (a[i] > a[i + 1]) {
                int t = a[i];
                a[i] = a[i + 1];
                a[i + 1] = t;
            }
    printf("%d th largest:", k);
    for (int i = 0; i < n; ++i)
        if (a[i] == a[n - k]) printf("%d,", a[i]);
    return 0;
}
