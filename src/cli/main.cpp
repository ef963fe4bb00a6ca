// morvane-convert: converts one resource script into a Qt project (being built).
int main()
{
    return 2;
}
