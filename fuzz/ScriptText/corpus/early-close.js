}); ran = 1; (function () {
