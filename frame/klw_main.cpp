// Entry of the masonry module; the start-up itself lives in frame/startup.
int main() { return 0; }
