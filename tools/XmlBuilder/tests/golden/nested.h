typedef struct {
	char a[1];	/* "A" */
	struct {
		char b[2];	/* b */
	};
} x;
typedef struct {
	char c[3];
};
