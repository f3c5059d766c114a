#include "font/faces.h"

#include <QResource>
#include <QString>

std::vector<std::string_view> ProgramFontFaces() {
  std::vector<std::string_view> faces;
  for (const char* path : {":/font/TavrinUI-Regular.otf", ":/font/TavrinUI-Bold.otf"}) {
    const QResource resource(QString::fromLatin1(path));
    // Built in uncompressed (CMakeLists.txt), so the bytes are there as they are.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
      continue;
    faces.emplace_back(reinterpret_cast<const char*>(resource.data()),
                       static_cast<std::size_t>(resource.size()));
  }
  return faces;
}
