// Keeps the desktop library non-empty while its backend fills up.
