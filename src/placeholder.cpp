// Keeps the libraries buildable until each has a source of its own.
