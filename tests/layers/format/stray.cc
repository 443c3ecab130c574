// Laid out against the house style: the format check must refuse it.
int  Stray( int a ){return a;}
