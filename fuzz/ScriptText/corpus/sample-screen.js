// author 	: 
// brief 	: the sample JScript screen
// date 		: 2026-12-18 04:45:00

function main_OnLoad(self, strArg)
{
	source.Text = "Hello from JScript";
}

function copy_OnClick(self)
{
	target.Text = source.Text;
}
