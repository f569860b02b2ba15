var let = 1;
var yield = 2;
function obj::OnClick() {}
