// Keeps the data library non-empty while its folder fills up.
