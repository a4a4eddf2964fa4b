// The header magic tests over header byte strings, and the disk-image trailer
// probe over real files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support.h"
#include "tarvik/assess.h"

namespace {

using tarvik::AtomicClass;
using Answer = std::optional<AtomicClass>;
namespace atomic = tarvik::atomic;
using std::string;
using tarvik::ArchiveKind;

Answer sniff(const string& header) {
    return tarvik::sniff_magic(reinterpret_cast<const uint8_t*>(header.data()), header.size());
}

Answer macho(tarvik::ArchWord w, tarvik::Endianness e) {
    return atomic::StandaloneMacho{w, e, tarvik::MachoKind::UnknownKind};
}
const auto B64 = tarvik::ArchWord::Bits64, B32 = tarvik::ArchWord::Bits32;
const auto LE = tarvik::Endianness::Little, BE = tarvik::Endianness::Big;
const Answer kPem = atomic::Pem{}, kZip = atomic::Archive{ArchiveKind::Zip}, kNone = std::nullopt;

// Each row's bytes, exactly as many as it needs, and its answer.
const std::pair<string, Answer> kRows[] = {
    {string("\xCF\xFA\xED\xFE", 4), macho(B64, LE)},
    {string("\xCE\xFA\xED\xFE", 4), macho(B32, LE)},
    {string("\xFE\xED\xFA\xCF", 4), macho(B64, BE)},
    {string("\xFE\xED\xFA\xCE", 4), macho(B32, BE)},
    {string("\xCA\xFE\xBA\xBE", 4), atomic::FatMacho{}},
    {string("\xBE\xBA\xFE\xCA", 4), atomic::FatMacho{}},
    {"bplist00", atomic::PropertyList{tarvik::PlistFormat::Binary}},
    {string("PK\x03\x04", 4), kZip},
    {"xar!", atomic::Archive{ArchiveKind::Xar}},
    {"!<arch>\n", atomic::Archive{ArchiveKind::Ar}},
    {"-----BEGIN ", kPem},
    {"\n-----BEGIN ", kPem},
    {"<?xml", atomic::XmlDescriptor{}},
    {"#!", atomic::Shebang{}},
    {string("\x30\x82", 2), atomic::CmsBlob{}},
    {"FasdUAS", atomic::AppleScriptCompiled{}},
};

TEST(MagicHeader, EveryRowAloneWithMoreAfterItAndOneByteShort) {
    for (const auto& [magic, answer] : kRows) {
        SCOPED_TRACE(magic);
        EXPECT_EQ(sniff(magic), answer);
        EXPECT_EQ(sniff(magic + string(100, 'z')), answer);
        EXPECT_EQ(sniff(magic.substr(0, magic.size() - 1)), kNone);
    }
}

TEST(MagicHeader, OrderPemLinesAndExactBytes) {
    const string key = "\n-----BEGIN RSA PRIVATE KEY-----\n";
    const std::pair<string, Answer> cases[] = {
        // The payloads are fixed: no labels, no interpreter.
        {"-----BEGIN CERTIFICATE-----\n", kPem}, {"#!/usr/bin/env python3\n", atomic::Shebang{}},
        // Short headers are tested only by the rows that fit.
        {"", kNone}, {"#", kNone}, {"0", kNone}, {"#!/", atomic::Shebang{}},
        {string("\x30\x82\x01", 3), atomic::CmsBlob{}}, {"<?xm", kNone}, {"xar", kNone}, {"ab", kNone},
        // A PEM line inside a script or XML wins over those rows ...
        {"#!/bin/sh\ncat <<EOF\n-----BEGIN CERTIFICATE-----\nEOF\n", kPem}, {"\r\n-----BEGIN X", kPem},
        {"<?xml version=\"1.0\"?>\n<key>\n-----BEGIN PUBLIC KEY-----\n</key>\n", kPem},
        // ... and the rows before it win over a later PEM line.
        {string("PK\x03\x04", 4) + key, kZip}, {string("\xCF\xFA\xED\xFE", 4) + key, macho(B64, LE)},
        {"!<arch>" + key, atomic::Archive{ArchiveKind::Ar}},
        // A PEM line needs the line feed, five hyphens, the upper case and the blank.
        {"some text -----BEGIN CERTIFICATE", kNone}, {"some text\n-----BEGIN", kNone}, {"-----BEGIN", kNone},
        {"some text\n----BEGIN CERTIFICATE", kNone}, {"some text\n-----begin CERTIFICATE", kNone},
        {"\n-----BEGIN", kNone},
        {"GGGGGGGGGGGG\n----BEGIN \n-----BEGIG \n-----BEGIN", kNone},
        {"GGGGGGGGGGGG\n----BEGIN \n-----BEGIG \n-----BEGIN ", kPem},
        // A Java class shares the fat magic; the 64-bit fat magic is no row.
        {string("\xCA\xFE\xBA\xBE\x00\x00\x00\x34", 8), atomic::FatMacho{}},
        {string("\xCA\xFE\xBA\xBF\x00\x00\x00\x02", 8), kNone},
        // Only the binary property list is one.
        {"bplist0", kNone}, {"bplist01", kNone},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE plist>\n<plist version=\"1.0\">", atomic::XmlDescriptor{}},
        // Exact bytes.
        {"<?XML version", kNone}, {" #!/bin/sh", kNone}, {"XAR!", kNone}, {"!<arch>\r\n", kNone},
        {string("\x30\x81\x02", 3), kNone}, {string("PK\x05\x06", 4), kNone},
        {string("\xFE\xED\xFA\xCD", 4), kNone},
    };
    for (const auto& [header, answer] : cases) EXPECT_EQ(sniff(header), answer) << header;
    EXPECT_EQ(tarvik::sniff_magic(nullptr, 0), kNone);
}

TEST(MagicHeader, PemLineUpToTheLastByteOfTheHeaderOnly) {
    string header(8192, 'a');
    header.replace(8192 - 12, 12, "\n-----BEGIN ");
    EXPECT_EQ(sniff(header), kPem);
    const string buf = "text\n-----BEGIN CERT";
    EXPECT_EQ(tarvik::sniff_magic(reinterpret_cast<const uint8_t*>(buf.data()), 15), kNone);
    EXPECT_EQ(tarvik::sniff_magic(reinterpret_cast<const uint8_t*>(buf.data()), 16), kPem);
}

// ---- trailer probe ----------------------------------------------------------

string file_with(size_t size, size_t offset, const string& what) {
    return string(size, '\0').replace(offset, what.size(), what);
}

TEST(TrailerProbe, FindsTheSignatureAnywhereInTheLast512Bytes) {
    testsupport::TempDir dir;
    // The signature in the last four bytes, at the start of the last block,
    // across its start, before it; then short files.
    const std::pair<string, bool> cases[] = {
        {file_with(4096, 4092, "koly"), true}, {file_with(4096, 4096 - 512, "koly"), true},
        {file_with(100000, 99700, "koly"), true}, {file_with(4096, 4096 - 514, "koly"), false},
        {file_with(4096, 4096 - 516, "koly"), false}, {file_with(4096, 4000, "KOLY"), false},
        {string(4096, 'k'), false}, {file_with(100, 0, "koly"), true}, {file_with(511, 507, "koly"), true},
        {file_with(512, 0, "koly"), true}, {file_with(513, 0, "koly"), false}, {"koly", true}, {"kol", false},
        {"", false},
    };
    for (const auto& [content, found] : cases) {
        testsupport::write_file(dir / "image", content);
        EXPECT_EQ(tarvik::probe_disk_image_trailer(dir / "image").has_value(), found) << content.size();
    }
    EXPECT_EQ(tarvik::probe_disk_image_trailer(dir / "image"), kNone);
    testsupport::write_file(dir / "image", "koly");
    EXPECT_EQ(tarvik::probe_disk_image_trailer(dir / "image"), Answer(atomic::Archive{ArchiveKind::DiskImage}));
}

TEST(TrailerProbe, FailuresYieldNothingBlockNotAndLeakNoDescriptor) {
    testsupport::TempDir dir;
    testsupport::write_file(dir / "hit", file_with(2000, 1990, "koly"));
    testsupport::write_file(dir / "miss", string(2000, 'x'));
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    const string failing[] = {dir / "missing", dir.path(), dir / "hit/x", string("hit\0x", 5), "", dir / "fifo"};
    for (const string& path : failing) EXPECT_EQ(tarvik::probe_disk_image_trailer(path), kNone) << path;
    auto lowest_free_fd = [] {
        int fd = ::open("/dev/null", O_RDONLY);
        ::close(fd);
        return fd;
    };
    const int before = lowest_free_fd();
    for (int i = 0; i < 50; ++i) {
        for (const string& path : failing) tarvik::probe_disk_image_trailer(path);
        tarvik::probe_disk_image_trailer(dir / "hit");
        tarvik::probe_disk_image_trailer(dir / "miss");
    }
    EXPECT_EQ(lowest_free_fd(), before);
}

}  // namespace
