// Placeholder until the sample data writer lands.
int main() { return 1; }
