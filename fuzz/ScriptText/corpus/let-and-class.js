let count = 1;
const limit = 5;
class Quote extends (ran = Object) {}
ran = 2;
