// The header magic tests over header byte strings, and the disk-image trailer
// probe over real files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support.h"
#include "tarvik/assess.h"

namespace {

using tarvik::AtomicClass;
namespace atomic = tarvik::atomic;
using testsupport::TempDir;
using testsupport::write_file;

std::optional<AtomicClass> sniff(const std::string& header) {
    return tarvik::sniff_magic(reinterpret_cast<const uint8_t*>(header.data()), header.size());
}

const atomic::StandaloneMacho kMacho64Le{tarvik::ArchWord::Bits64, tarvik::Endianness::Little,
                                         tarvik::MachoKind::UnknownKind};
const atomic::StandaloneMacho kMacho32Le{tarvik::ArchWord::Bits32, tarvik::Endianness::Little,
                                         tarvik::MachoKind::UnknownKind};
const atomic::StandaloneMacho kMacho64Be{tarvik::ArchWord::Bits64, tarvik::Endianness::Big,
                                         tarvik::MachoKind::UnknownKind};
const atomic::StandaloneMacho kMacho32Be{tarvik::ArchWord::Bits32, tarvik::Endianness::Big,
                                         tarvik::MachoKind::UnknownKind};

struct Row {
    const char* name;
    std::string magic;  // exactly the bytes the row needs, no more
    AtomicClass expected;
};

std::vector<Row> magic_rows() {
    using std::string;
    return {
        {"macho64_le", string("\xCF\xFA\xED\xFE", 4), kMacho64Le},
        {"macho32_le", string("\xCE\xFA\xED\xFE", 4), kMacho32Le},
        {"macho64_be", string("\xFE\xED\xFA\xCF", 4), kMacho64Be},
        {"macho32_be", string("\xFE\xED\xFA\xCE", 4), kMacho32Be},
        {"fat_be", string("\xCA\xFE\xBA\xBE", 4), atomic::FatMacho{}},
        {"fat_le", string("\xBE\xBA\xFE\xCA", 4), atomic::FatMacho{}},
        {"bplist", "bplist00", atomic::PropertyList{tarvik::PlistFormat::Binary}},
        {"zip", string("PK\x03\x04", 4), atomic::Archive{tarvik::ArchiveKind::Zip}},
        {"xar", "xar!", atomic::Archive{tarvik::ArchiveKind::Xar}},
        {"ar", "!<arch>\n", atomic::Archive{tarvik::ArchiveKind::Ar}},
        {"pem_at_start", "-----BEGIN ", atomic::Pem{}},
        {"pem_after_line_feed", "\n-----BEGIN ", atomic::Pem{}},
        {"xml", "<?xml", atomic::XmlDescriptor{}},
        {"shebang", "#!", atomic::Shebang{}},
        {"der_sequence", string("\x30\x82", 2), atomic::CmsBlob{}},
        {"applescript", "FasdUAS", atomic::AppleScriptCompiled{}},
    };
}

TEST(MagicHeader, EveryRowMatchesItsBytesAloneAndWithMoreAfterThem) {
    for (const Row& row : magic_rows()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(sniff(row.magic), std::optional<AtomicClass>(row.expected));
        EXPECT_EQ(sniff(row.magic + std::string(100, 'z')), std::optional<AtomicClass>(row.expected));
    }
}

TEST(MagicHeader, EveryRowIsSkippedWhenTheHeaderIsOneByteShort) {
    for (const Row& row : magic_rows()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(sniff(row.magic.substr(0, row.magic.size() - 1)), std::nullopt);
    }
}

TEST(MagicHeader, ProducedPayloadsAreFixed) {
    auto pem = sniff("-----BEGIN CERTIFICATE-----\n");
    ASSERT_TRUE(pem && std::holds_alternative<atomic::Pem>(*pem));
    EXPECT_TRUE(std::get<atomic::Pem>(*pem).labels.empty());
    auto script = sniff("#!/usr/bin/env python3\n");
    ASSERT_TRUE(script && std::holds_alternative<atomic::Shebang>(*script));
    EXPECT_FALSE(std::get<atomic::Shebang>(*script).interpreter.has_value());
}

TEST(MagicHeader, HeadersOfZeroOrOneByteYieldNothing) {
    EXPECT_EQ(tarvik::sniff_magic(nullptr, 0), std::nullopt);
    EXPECT_EQ(sniff(""), std::nullopt);
    EXPECT_EQ(sniff("#"), std::nullopt);
    EXPECT_EQ(sniff("0"), std::nullopt);
    EXPECT_EQ(sniff(std::string("\xCF", 1)), std::nullopt);
}

TEST(MagicHeader, ShortHeadersAreTestedOnlyByTheRowsThatFit) {
    EXPECT_EQ(sniff("#!/"), std::optional<AtomicClass>(atomic::Shebang{}));
    EXPECT_EQ(sniff(std::string("\x30\x82\x01", 3)), std::optional<AtomicClass>(atomic::CmsBlob{}));
    EXPECT_EQ(sniff("<?xm"), std::nullopt);
    EXPECT_EQ(sniff("xar"), std::nullopt);
    EXPECT_EQ(sniff("ab"), std::nullopt);
}

TEST(MagicHeader, PemLineInsideAScriptOrXmlWinsOverThoseRows) {
    EXPECT_EQ(sniff("#!/bin/sh\ncat <<EOF\n-----BEGIN CERTIFICATE-----\nEOF\n"),
              std::optional<AtomicClass>(atomic::Pem{}));
    EXPECT_EQ(sniff("<?xml version=\"1.0\"?>\n<key>\n-----BEGIN PUBLIC KEY-----\n</key>\n"),
              std::optional<AtomicClass>(atomic::Pem{}));
    EXPECT_EQ(sniff("\r\n-----BEGIN X"), std::optional<AtomicClass>(atomic::Pem{}));
}

TEST(MagicHeader, EarlierRowsWinOverALaterPemLine) {
    const std::string tail = "\n-----BEGIN RSA PRIVATE KEY-----\n";
    EXPECT_EQ(sniff(std::string("PK\x03\x04", 4) + tail),
              std::optional<AtomicClass>(atomic::Archive{tarvik::ArchiveKind::Zip}));
    EXPECT_EQ(sniff(std::string("\xCF\xFA\xED\xFE", 4) + tail), std::optional<AtomicClass>(kMacho64Le));
    EXPECT_EQ(sniff("!<arch>" + tail),  // "!<arch>" and the tail's line feed make row 10
              std::optional<AtomicClass>(atomic::Archive{tarvik::ArchiveKind::Ar}));
}

TEST(MagicHeader, PemLineNeedsTheLineFeedTheHyphensAndTheBlank) {
    EXPECT_EQ(sniff("some text -----BEGIN CERTIFICATE"), std::nullopt);
    EXPECT_EQ(sniff("some text\n-----BEGIN"), std::nullopt);
    EXPECT_EQ(sniff("some text\n----BEGIN CERTIFICATE"), std::nullopt);
    EXPECT_EQ(sniff("some text\n-----begin CERTIFICATE"), std::nullopt);
    EXPECT_EQ(sniff("-----BEGIN"), std::nullopt);  // row 11 needs its blank
    // Eleven bytes starting with a line feed: row 12 needs twelve.
    EXPECT_EQ(sniff("\n-----BEGIN"), std::nullopt);
    // Near misses around many G bytes before the real line.
    EXPECT_EQ(sniff("GGGGGGGGGGGG\n----BEGIN \n-----BEGIG \n-----BEGIN"), std::nullopt);
    EXPECT_EQ(sniff("GGGGGGGGGGGG\n----BEGIN \n-----BEGIG \n-----BEGIN "),
              std::optional<AtomicClass>(atomic::Pem{}));
}

TEST(MagicHeader, PemLineIsFoundAtTheLastOffsetOfTheHeaderOnly) {
    std::string header(8192, 'a');
    header.replace(8192 - 12, 12, "\n-----BEGIN ");
    EXPECT_EQ(sniff(header), std::optional<AtomicClass>(atomic::Pem{}));
    // Bytes past the header read are never looked at.
    const std::string buf = "text\n-----BEGIN CERT";
    EXPECT_EQ(tarvik::sniff_magic(reinterpret_cast<const uint8_t*>(buf.data()), 15), std::nullopt);
    EXPECT_EQ(tarvik::sniff_magic(reinterpret_cast<const uint8_t*>(buf.data()), 16),
              std::optional<AtomicClass>(atomic::Pem{}));
}

TEST(MagicHeader, JavaClassIsFatButTheSixtyFourBitFatMagicFallsThrough) {
    EXPECT_EQ(sniff(std::string("\xCA\xFE\xBA\xBE\x00\x00\x00\x34", 8)),
              std::optional<AtomicClass>(atomic::FatMacho{}));
    EXPECT_EQ(sniff(std::string("\xCA\xFE\xBA\xBF\x00\x00\x00\x02", 8)), std::nullopt);
}

TEST(MagicHeader, OnlyTheBinaryPlistIsAPropertyList) {
    EXPECT_EQ(sniff("bplist0"), std::nullopt);
    EXPECT_EQ(sniff("bplist01"), std::nullopt);
    EXPECT_EQ(sniff("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist>\n<plist version=\"1.0\">"),
              std::optional<AtomicClass>(atomic::XmlDescriptor{}));
}

TEST(MagicHeader, ComparisonsAreExactBytes) {
    EXPECT_EQ(sniff("<?XML version"), std::nullopt);
    EXPECT_EQ(sniff(" #!/bin/sh"), std::nullopt);
    EXPECT_EQ(sniff("XAR!"), std::nullopt);
    EXPECT_EQ(sniff("!<arch>\r\n"), std::nullopt);
    EXPECT_EQ(sniff(std::string("\x30\x81\x02", 3)), std::nullopt);  // short-form DER length
    EXPECT_EQ(sniff(std::string("PK\x05\x06", 4)), std::nullopt);     // empty ZIP
    EXPECT_EQ(sniff(std::string("\xFE\xED\xFA\xCD", 4)), std::nullopt);
}

// ---- trailer probe ----------------------------------------------------------

const std::optional<AtomicClass> kDiskImage =
    atomic::Archive{tarvik::ArchiveKind::DiskImage};

std::string file_with(size_t size, size_t offset, const std::string& what) {
    std::string content(size, '\0');
    content.replace(offset, what.size(), what);
    return content;
}

TEST(TrailerProbe, FindsTheSignatureAnywhereInTheLast512Bytes) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string content;
        bool found;
    };
    const std::vector<Case> cases = {
        {"last four bytes", file_with(4096, 4092, "koly"), true},
        {"start of the last block", file_with(4096, 4096 - 512, "koly"), true},
        {"middle of the last block", file_with(100000, 100000 - 300, "koly"), true},
        {"split across the block boundary", file_with(4096, 4096 - 514, "koly"), false},
        {"wholly before the last block", file_with(4096, 4096 - 516, "koly"), false},
        {"upper case", file_with(4096, 4000, "KOLY"), false},
        {"none", std::string(4096, 'k'), false},
        {"short file, at offset 0", file_with(100, 0, "koly"), true},
        {"short file, at its end", file_with(511, 507, "koly"), true},
        {"exactly 512 bytes, at offset 0", file_with(512, 0, "koly"), true},
        {"513 bytes, at offset 0", file_with(513, 0, "koly"), false},
        {"just the signature", "koly", true},
        {"three bytes", "kol", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir / "image.bin";
        write_file(path, c.content);
        EXPECT_EQ(tarvik::probe_disk_image_trailer(path), c.found ? kDiskImage : std::nullopt);
    }
}

TEST(TrailerProbe, FailuresYieldNothing) {
    TempDir dir;
    EXPECT_EQ(tarvik::probe_disk_image_trailer(dir / "missing"), std::nullopt);
    EXPECT_EQ(tarvik::probe_disk_image_trailer(dir.path()), std::nullopt);  // a directory
    write_file(dir / "koly", "koly");
    EXPECT_EQ(tarvik::probe_disk_image_trailer(dir / "koly/x"), std::nullopt);
    EXPECT_EQ(tarvik::probe_disk_image_trailer(std::string_view("koly\0x", 6)), std::nullopt);
    EXPECT_EQ(tarvik::probe_disk_image_trailer(""), std::nullopt);
}

TEST(TrailerProbe, AFifoWithoutWriterDoesNotBlock) {
    TempDir dir;
    const std::string fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(tarvik::probe_disk_image_trailer(fifo), std::nullopt);
}

TEST(TrailerProbe, ClosesTheFileOnEveryPath) {
    TempDir dir;
    write_file(dir / "hit", file_with(2000, 1990, "koly"));
    write_file(dir / "miss", std::string(2000, 'x'));
    const std::string fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    auto lowest_free_fd = [] {
        int fd = ::open("/dev/null", O_RDONLY);
        ::close(fd);
        return fd;
    };
    const int before = lowest_free_fd();
    for (int i = 0; i < 50; ++i) {
        tarvik::probe_disk_image_trailer(dir / "hit");
        tarvik::probe_disk_image_trailer(dir / "miss");
        tarvik::probe_disk_image_trailer(dir.path());
        tarvik::probe_disk_image_trailer(fifo);
        tarvik::probe_disk_image_trailer(dir / "missing");
    }
    EXPECT_EQ(lowest_free_fd(), before);
}

TEST(TrailerProbe, MagicDecidesBeforeTheProbeForAZipEndingInKoly) {
    // A ZIP whose last bytes hold "koly": the probe alone would call it a disk
    // image, but the header magic recognises it first and the probe never runs.
    TempDir dir;
    std::string zip = std::string("PK\x03\x04", 4) + std::string(3000, 'z');
    zip.replace(zip.size() - 40, 4, "koly");
    write_file(dir / "a.zip", zip);
    EXPECT_EQ(sniff(zip.substr(0, 8192)),
              std::optional<AtomicClass>(atomic::Archive{tarvik::ArchiveKind::Zip}));
    EXPECT_EQ(tarvik::probe_disk_image_trailer(dir / "a.zip"), kDiskImage);
}

}  // namespace
