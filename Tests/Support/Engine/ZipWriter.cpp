/*
 * Builds a zip archive in memory by letting libzip write it to a file in a short-lived folder and
 * reading that file back. The folder goes when the function returns.
 */
#include "Tests/Support/Engine/ZipWriter.h"

#include "Tests/Support/Engine/TemporaryFolder.h"

#include <zip.h>

namespace obrin {

std::string zipArchive(const std::vector<ZipEntry>& entries, ZipPacking packing)
{
    const TemporaryFolder folder;
    zip_t* archive = zip_open(folder.path("archive.zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        // The last argument 0 leaves the buffer with the caller; libzip reads it only in
        // `zip_close`, so `entries` must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const auto index = static_cast<zip_uint64_t>(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8));
        const zip_int32_t method = packing == ZipPacking::Stored  ? ZIP_CM_STORE
                                   : packing == ZipPacking::Bzip2 ? ZIP_CM_BZIP2
                                                                  : ZIP_CM_DEFLATE;
        zip_set_file_compression(archive, index, method, 0);
    }
    zip_close(archive);
    return folder.read("archive.zip");
}

} // namespace obrin
