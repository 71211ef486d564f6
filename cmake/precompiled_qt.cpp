// Compiles the project's precompiled Qt headers; it holds no code of its own.
