// Placeholder for a windows folder that has no window yet.
