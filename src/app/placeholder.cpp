// Replaced by the launcher and shell sources.
