struct pyramid {
	char code[6];		/* code */
	char name[ 20 ];	// name // x
};
// a comment line is dropped
struct outmod {
	char price[10];		/* price & <last>
};
