// Keeps this library buildable until it has sources. Remove it with the first of them.
