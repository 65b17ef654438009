// Streams of the tests: what a writer puts into a stream, a stream over
// given bytes and the whole content of a stream.
#pragma once
#include <cstdio>
#include <string>

// The whole content of a stream, from its start (the stream stays open).
inline std::string Stream_Contents(std::FILE* f) {
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  return text;
}

// Bytes that a writer puts into a stream.
template <typename Writer>
std::string Capture(Writer writer) {
  std::FILE* f = std::tmpfile();
  writer(f);
  std::fflush(f);
  std::string text = Stream_Contents(f);
  std::fclose(f);
  return text;
}

// A stream that holds the bytes, at their start (closed by the caller);
// null when no temporary file could be made.
inline std::FILE* Stream_Of(const std::string& bytes) {
  std::FILE* f = std::tmpfile();
  if (f) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
  }
  return f;
}
