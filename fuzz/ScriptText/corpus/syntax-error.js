function ok() {}
var b = ;
