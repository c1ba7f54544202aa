// Substring test and best match: a program that ends at once, reading and printing
// nothing.
int main() { return 0; }
