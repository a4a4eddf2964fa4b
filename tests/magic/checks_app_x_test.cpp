// Content checks of the x-tree application types: each check against buffers
// built from its row, just inside and just outside what it accepts, and a few
// whole-detector answers that the walk order makes definite.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "checks/checks.h"
#include "mime_magic/mime_magic.h"
#include "check_support.h"
#include "../support.h"

namespace mime_magic::checks {
extern const char kFictionBookNs[];
extern const char kXliffNs[];
}  // namespace mime_magic::checks

namespace {

using namespace mime_magic;
using namespace mime_magic::checks;
using namespace checksupport;
using testsupport::first_existing;
using testsupport::have_tool;
using testsupport::system_libc;

// Hexadecimal bytes, short for the rows.
const auto& H = hex;

const std::string SQL = std::string("SQLite format 3\0", 16);

// Rows of single signatures at fixed offsets, with the nearest miss.
TEST(AppXChecks, FixedSignatures) {
    run_rows({
        {"7z", check_application_x_7z_compressed, {{0, H("37 7A BC AF 27 1C")}}, true},
        {"7z one byte off", check_application_x_7z_compressed, {{0, H("37 7A BC AF 27 1D")}}, false},
        {"7z late", check_application_x_7z_compressed, {{1, H("37 7A BC AF 27 1C")}}, false},
        {"activemime", check_application_x_activemime, {{0, "ActiveMime"}}, true},
        {"activemime nonzero 11", check_application_x_activemime, {{0, "ActiveMime"}, {11, "x"}}, false},
        {"indesign", check_application_x_adobe_indesign,
         {{0, H("06 06 ED F5 D8 1D 46 E5 BD 31 EF E7 FE 74 B7 1D")}}, true},
        {"indesign last byte", check_application_x_adobe_indesign,
         {{0, H("06 06 ED F5 D8 1D 46 E5 BD 31 EF E7 FE 74 B7 1E")}}, false},
        {"ar", check_application_x_archive, {{0, "!<arch>"}}, true},
        {"ar old", check_application_x_archive, {{0, "=<ar>"}}, true},
        {"ar case", check_application_x_archive, {{0, "!<ARCH>"}}, false},
        {"arj", check_application_x_arj, {{0, H("60 EA")}}, true},
        {"arj swapped", check_application_x_arj, {{0, H("EA 60")}}, false},
        {"asprs 1.1", check_application_x_asprs, {{0, "LASF"}, {24, H("01 01")}}, true},
        {"asprs 1.2", check_application_x_asprs, {{0, "LASF"}, {24, H("01 02")}}, true},
        {"asprs 1.3", check_application_x_asprs, {{0, "LASF"}, {24, H("01 03")}}, false},
        {"atari 80 00", check_application_x_atari_floppy_disk_image, {{0, H("96 02")}, {4, H("80 00")}}, true},
        {"atari 00 01", check_application_x_atari_floppy_disk_image, {{0, H("96 02")}, {4, H("00 01")}}, true},
        {"atari 00 00", check_application_x_atari_floppy_disk_image, {{0, H("96 02")}}, false},
        {"atari byte 14", check_application_x_atari_floppy_disk_image,
         {{0, H("96 02")}, {4, H("80 00")}, {14, H("01")}}, false},
        {"atari byte 15 free", check_application_x_atari_floppy_disk_image,
         {{0, H("96 02")}, {4, H("80 00")}, {15, H("01")}}, true},
        {"axcrypt", check_application_x_axcrypt,
         {{0, H("C0 B9 07 2E 4F 93 F1 46 A0 15 79 2C A1 D9 E8 21")}, {17, H("00 00 00 02")}}, true},
        {"axcrypt version", check_application_x_axcrypt,
         {{0, H("C0 B9 07 2E 4F 93 F1 46 A0 15 79 2C A1 D9 E8 21")}, {17, H("00 00 00 03")}}, false},
        {"bittorrent", check_application_x_bittorrent, {{0, "d8:announce"}}, true},
        {"bittorrent other key", check_application_x_bittorrent, {{0, "d4:info"}}, false},
        {"bplist", check_application_x_bplist, {{0, "bplist00"}}, true},
        {"bplist at 1", check_application_x_bplist, {{1, "bplist"}}, false},
        {"bzip", check_application_x_bzip, {{0, "BZ0"}}, true},
        {"bzip BZh", check_application_x_bzip, {{0, "BZh"}}, false},
        {"cdf", check_application_x_cdf,
         {{0, "RIFF"}, {4, H("24 00 00 00")}, {8, "CDDAfmt "}, {16, H("18")}}, true},
        {"cdf fmt size", check_application_x_cdf,
         {{0, "RIFF"}, {4, H("24 00 00 00")}, {8, "CDDAfmt "}, {16, H("10")}}, false},
        {"chrome", check_application_x_chrome_package, {{0, "Cr24"}}, true},
        {"chrome case", check_application_x_chrome_package, {{0, "CR24"}}, false},
        {"compress", check_application_x_compress, {{0, H("1F 9D")}}, true},
        {"compress gzip", check_application_x_compress, {{0, H("1F 8B")}}, false},
        {"dex", check_application_x_dex, {{0, H("64 65 78 0A") + "035"}}, true},
        {"dex byte 7", check_application_x_dex, {{0, H("64 65 78 0A") + "035x"}}, false},
        {"dvd vts", check_application_x_dvd_ifo, {{0, "DVDVIDEO-VTS"}}, true},
        {"dvd vmg", check_application_x_dvd_ifo, {{0, "DVDVIDEO-VMG"}}, true},
        {"dvd other", check_application_x_dvd_ifo, {{0, "DVDVIDEO-VTX"}}, false},
        {"dvi pre", check_application_x_dvi, {{0, H("F7 02")}}, true},
        {"dvi comment", check_application_x_dvi, {{14, H("1B") + " TeX output "}}, true},
        {"dvi comment late", check_application_x_dvi, {{15, H("1B") + " TeX output "}}, false},
        {"ebu stl", check_application_x_ebu_stl, {{3, "STL25.01"}}, true},
        {"ebu stl version", check_application_x_ebu_stl, {{3, "STL25.02"}}, false},
        {"elc 0A 28", check_application_x_elc, {{0, H("0A 28")}}, true},
        {"elc ;ELC", check_application_x_elc, {{0, ";ELC"}, {4, H("13 00 00 00")}}, true},
        {"elc ;ELC other version", check_application_x_elc, {{0, ";ELC"}, {4, H("12 00 00 00")}}, false},
        {"endnote style RSFT", check_application_x_endnote_style, {{0, H("00 08")}, {8, "RSFTSTYL"}}, true},
        {"endnote style ENDN", check_application_x_endnote_style, {{0, H("00 08")}, {8, "ENDNENFT"}}, true},
        {"endnote style byte 5", check_application_x_endnote_style,
         {{0, H("00 08")}, {5, H("01")}, {8, "ENDNENFT"}}, false},
        {"erdas", check_application_x_erdas_hfa, {{0, "EHFA_HEADER_TAG"}}, true},
        {"erdas short", check_application_x_erdas_hfa, {{0, "EHFA_HEADER_TA"}}, false},
        {"afm", check_application_x_font_adobe_metric, {{0, "StartFontMetrics 4.1"}}, true},
        {"afm case", check_application_x_font_adobe_metric, {{0, "startFontMetrics"}}, false},
        {"otf", check_application_x_font_otf, {{0, "OTTO"}}, true},
        {"otf byte 4", check_application_x_font_otf, {{0, "OTTO"}, {4, H("01")}}, false},
        {"pfm", check_application_x_font_printer_metric, {{0, H("00 01")}, {6, "Copyright"}}, true},
        {"pfm size", check_application_x_font_printer_metric, {{0, H("00 01")}, {4, H("01")}, {6, "Copyr"}}, false},
        {"ttf", check_application_x_font_ttf, {{0, H("00 01 00 00")}}, true},
        {"ttf other", check_application_x_font_ttf, {{0, H("00 01 00 01")}}, false},
        {"type1 pfb", check_application_x_font_type1, {{0, H("80 01")}, {6, "%!PS-AdobeFont"}}, true},
        {"type1 pfb length high", check_application_x_font_type1,
         {{0, H("80 01")}, {4, H("00 01")}, {6, "%!PS-AdobeFont"}}, false},
        {"type1 pfa", check_application_x_font_type1, {{0, "%!PS-AdobeFont-1.0: Foo"}}, true},
        {"type1 pfa 3.0", check_application_x_font_type1, {{0, "%!PS-AdobeFont-3.0"}}, false},
        {"foxmail", check_application_x_foxmail, {{0, H("10 10 10 10 10 10 10 11 11 11 11 11 11 53")}}, true},
        {"foxmail tail", check_application_x_foxmail, {{0, H("10 10 10 10 10 10 10 11 11 11 11 11 11 54")}}, false},
        {"gnumeric", check_application_x_gnumeric, {{39, "=<gmr:Workbook"}}, true},
        {"gnumeric at 40", check_application_x_gnumeric, {{40, "=<gmr:Workbook"}}, false},
        {"grib", check_application_x_grib, {{0, "GRIB"}}, true},
        {"grib case", check_application_x_grib, {{0, "Grib"}}, false},
        {"guitar pro fr", check_application_x_guitar_pro, {{1, "FICHIER GUITARE PRO v3.00"}}, true},
        {"guitar pro", check_application_x_guitar_pro, {{1, "FICHIER GUITAR PRO v5.00"}}, true},
        {"guitar pro at 0", check_application_x_guitar_pro, {{0, "FICHIER GUITAR PRO "}}, false},
        {"hdf4", check_application_x_hdf, {{0, H("0E 03 13 01")}}, true},
        {"hdf5", check_application_x_hdf, {{0, H("89 48 44 46 0D 0A 1A 0A")}}, true},
        {"hdf5 cut", check_application_x_hdf, {{0, H("89 48 44 46 0D 0A 1B")}}, false},
        {"hwp", check_application_x_hwp, {{0, "HWP Document File V3.00"}}, true},
        {"hwp case", check_application_x_hwp, {{0, "HWP Document file V"}}, false},
        {"ibooks", check_application_x_ibooks_zip,
         {{0, H("50 4B 03 04")}, {30, "mimetypeapplication/x-ibooks+zip"}}, true},
        {"ibooks epub", check_application_x_ibooks_zip,
         {{0, H("50 4B 03 04")}, {30, "mimetypeapplication/epub+zip"}}, false},
        {"idl", check_application_x_idl_save_file, {{0, H("53 52 00 04 00 00 00 0A 00 00 04")}}, true},
        {"idl tail", check_application_x_idl_save_file, {{0, H("53 52 00 04 00 00 00 0A 00 00 05")}}, false},
        {"internet archive", check_application_x_internet_archive, {{0, "filedesc://x.arc"}}, true},
        {"internet archive at 1", check_application_x_internet_archive, {{1, "filedesc://"}}, false},
        {"isatab", check_application_x_isatab, {{0, "\"Source Name\""}}, true},
        {"isatab at 0", check_application_x_isatab, {{0, "Source Name"}}, false},
        {"isatab assay", check_application_x_isatab_assay, {{0, "\"Sample Name\""}}, true},
        {"isatab assay at 0", check_application_x_isatab_assay, {{0, "Sample Name"}}, false},
        {"isatab inv", check_application_x_isatab_investigation, {{0, "ONTOLOGY SOURCE REFERENCE"}}, true},
        {"isatab inv case", check_application_x_isatab_investigation, {{0, "Ontology SOURCE REFERENCE"}}, false},
        {"jeol", check_application_x_jeol_jdf, {{0, "JEOL.NMR"}}, true},
        {"jeol swapped", check_application_x_jeol_jdf, {{0, "RMN.LOEJ"}}, true},
        {"jeol other", check_application_x_jeol_jdf, {{0, "JEOL.NMX"}}, false},
        {"jigdo", check_application_x_jigdo, {{0, "JigsawDownload template 1.1"}}, true},
        {"jigdo other", check_application_x_jigdo, {{0, "JigsawDownload Template"}}, false},
        {"kdelnk entry", check_application_x_kdelnk, {{0, "[KDE Desktop Entry]"}}, true},
        {"kdelnk config", check_application_x_kdelnk, {{0, "# KDE Config File"}}, true},
        {"kdelnk desktop", check_application_x_kdelnk, {{0, "[Desktop Entry]"}}, false},
        {"latex", check_application_x_latex, {{0, "% -*-latex-*-"}}, true},
        {"latex other mode", check_application_x_latex, {{0, "% -*-tex-*-"}}, false},
        {"lz4", check_application_x_lz4, {{0, H("04 22 4D 18")}}, true},
        {"lz4 legacy", check_application_x_lz4, {{0, H("02 21 4C 18")}}, true},
        {"lz4 other", check_application_x_lz4, {{0, H("03 22 4D 18")}}, false},
        {"lzip", check_application_x_lzip, {{0, "LZIP"}}, true},
        {"lzip case", check_application_x_lzip, {{0, "LZip"}}, false},
        {"matlab data", check_application_x_matlab_data, {{0, "MATLAB 5.0 MAT-file"}}, true},
        {"matlab data case", check_application_x_matlab_data, {{0, "Matlab"}}, false},
        {"matroska", check_application_x_matroska, {{0, H("1A 45 DF A3")}}, true},
        {"matroska other", check_application_x_matroska, {{0, H("1A 45 DF A4")}}, false},
        {"digisonde", check_application_x_mmm_digisonde, {{0, H("09 3C")}}, true},
        {"digisonde byte 25", check_application_x_mmm_digisonde, {{0, H("09 3C")}, {25, H("01")}}, false},
        {"szdd", check_application_x_ms_compress_szdd, {{0, "SZDD"}, {4, H("88 F0 27 33 41")}}, true},
        {"szdd other", check_application_x_ms_compress_szdd, {{0, "SZDD"}, {4, H("88 F0 27 33 42")}}, false},
        {"ms reader", check_application_x_ms_reader, {{0, "ITOLITLS"}}, true},
        {"ms reader other", check_application_x_ms_reader, {{0, "ITOLITLX"}}, false},
        {"lnk", check_application_x_ms_shortcut, {{0, H("4C 00 00 00 01 14 02 00")}}, true},
        {"lnk other", check_application_x_ms_shortcut, {{0, H("4C 00 00 00 01 14 02 01")}}, false},
        {"msmoney", check_application_x_msmoney, {{0, H("00 01 00 00") + "MSISAM Database"}}, true},
        {"msmoney other", check_application_x_msmoney, {{0, H("00 01 00 00") + "Standard JET DB"}}, false},
        {"write 31", check_application_x_mswrite, {{0, H("31 BE 00 00")}}, true},
        {"write 32", check_application_x_mswrite, {{0, H("32 BE 00 00")}}, true},
        {"write 33", check_application_x_mswrite, {{0, H("33 BE 00 00")}}, false},
        {"misam compressed 06", check_application_x_mysql_misam_compressed_index, {{0, H("FE FE 06")}}, true},
        {"misam compressed 07", check_application_x_mysql_misam_compressed_index, {{0, H("FE FE 07")}}, true},
        {"misam compressed 05", check_application_x_mysql_misam_compressed_index, {{0, H("FE FE 05")}}, false},
        {"misam 03", check_application_x_mysql_misam_index, {{0, H("FE FE 03")}}, true},
        {"misam 05", check_application_x_mysql_misam_index, {{0, H("FE FE 05")}}, true},
        {"misam 04", check_application_x_mysql_misam_index, {{0, H("FE FE 04")}}, false},
        {"frm 07", check_application_x_mysql_table_definition, {{0, H("FE 01 07")}}, true},
        {"frm 0C", check_application_x_mysql_table_definition, {{0, H("FE 01 0C")}}, true},
        {"frm 0A", check_application_x_mysql_table_definition, {{0, H("FE 01 0A")}}, true},
        {"frm 06", check_application_x_mysql_table_definition, {{0, H("FE 01 06")}}, false},
        {"frm 0D", check_application_x_mysql_table_definition, {{0, H("FE 01 0D")}}, false},
        {"nes", check_application_x_nesrom, {{0, H("4E 45 53 1A")}}, true},
        {"nes other", check_application_x_nesrom, {{0, "NES!"}}, false},
        {"netcdf 1", check_application_x_netcdf, {{0, H("43 44 46 01")}}, true},
        {"netcdf 2", check_application_x_netcdf, {{0, H("43 44 46 02")}}, true},
        {"netcdf 5", check_application_x_netcdf, {{0, H("43 44 46 05")}}, false},
        {"parquet", check_application_x_parquet, {{0, "PAR1"}}, true},
        {"parquet other", check_application_x_parquet, {{0, "PAR2"}}, false},
        {"pds", check_application_x_pds, {{0, "PDS_VERSION_ID = PDS3"}}, true},
        {"pds other", check_application_x_pds, {{0, "PDS_VERSION"}}, false},
        {"project", check_application_x_project, {{0, "MPX,Microsoft Project for Windows,4.0"}}, true},
        {"project comma", check_application_x_project, {{0, "MPX,Microsoft Project for Windows;"}}, false},
        {"prt", check_application_x_prt, {{8, "0M3C"}}, true},
        {"prt at 0", check_application_x_prt, {{0, "0M3C"}}, false},
        {"quattro 1+5", check_application_x_quattro_pro_version_1_5, {{0, H("00 00 02 00 01 10")}}, true},
        {"quattro 1-4", check_application_x_quattro_pro_version_1_4, {{0, H("00 00 02 00 20 51")}}, true},
        {"quattro 5", check_application_x_quattro_pro_version_5, {{0, H("00 00 02 00 21 51")}}, true},
        {"quattro 6", check_application_x_quattro_pro_version_6, {{0, H("00 00 02 00 02 10")}}, true},
        {"quattro 5 is not 1-4", check_application_x_quattro_pro_version_1_4, {{0, H("00 00 02 00 21 51")}}, false},
        {"quattro 6 is not 1+5", check_application_x_quattro_pro_version_1_5, {{0, H("00 00 02 00 02 10")}}, false},
        {"rpm", check_application_x_rpm, {{0, H("ED AB EE DB")}}, true},
        {"drpm", check_application_x_rpm, {{0, "drpm"}}, true},
        {"rpm other", check_application_x_rpm, {{0, H("ED AB EE DC")}}, false},
        {"sas data", check_application_x_sas_data, {{84, "SAS FILE"}}, true},
        {"sas data at 83", check_application_x_sas_data, {{83, "SAS FILE"}}, false},
        {"sas xport", check_application_x_sas_xport, {{0, "HEADER RECORD*******LIBRARY HEADER RECORD!!!!!!!000"}}, true},
        {"sas xport member", check_application_x_sas_xport, {{0, "HEADER RECORD*******MEMBER  HEADER RECORD!!!!!!!"}}, false},
        {"sc", check_application_x_sc, {{38, "Spreadsheet"}}, true},
        {"sc at 37", check_application_x_sc, {{37, "Spreadsheet"}}, false},
        {"shapefile", check_application_x_shapefile, {{0, H("00 00 27 0A")}}, true},
        {"shapefile other", check_application_x_shapefile, {{0, H("00 00 27 0B")}}, false},
        {"swf FWS", check_application_x_shockwave_flash, {{0, "FWS"}}, true},
        {"swf CWS", check_application_x_shockwave_flash, {{0, "CWS"}}, true},
        {"swf ZWS", check_application_x_shockwave_flash, {{0, "ZWS"}}, true},
        {"swf fws", check_application_x_shockwave_flash, {{0, "fws"}}, false},
        {"sibelius", check_application_x_sibelius, {{0, H("0F") + "SIBELIUS"}}, true},
        {"sibelius no lead", check_application_x_sibelius, {{0, "SIBELIUS"}}, false},
        {"tzx", check_application_x_spectrum_tzx, {{0, "ZXTape!" + H("1A")}}, true},
        {"tzx no 1A", check_application_x_spectrum_tzx, {{0, "ZXTape!"}}, false},
        {"spss", check_application_x_spss_sav, {{0, "$FL2@(#) SPSS"}}, true},
        {"spss FL3", check_application_x_spss_sav, {{0, "$FL3@(#)"}}, false},
        {"stuffit", check_application_x_stuffit, {{0, "StuffIt (c)1997"}}, true},
        {"stuffit SIT!", check_application_x_stuffit, {{0, "SIT!"}}, false},
        {"tex vf", check_application_x_tex_virtual_font, {{0, H("F7 CA")}, {11, H("F3 00")}, {17, H("00 10")}}, true},
        {"tex vf design size", check_application_x_tex_virtual_font, {{0, H("F7 CA")}, {11, H("F3 00")}, {17, H("00 20")}}, false},
        {"texinfo", check_application_x_texinfo, {{0, "\\input texinfo"}}, true},
        {"texinfo at 1 only", check_application_x_texinfo, {{1, "input texinfo"}}, false},
        {"uc2", check_application_x_uc2_compressed, {{0, H("55 43 32 1A")}}, true},
        {"uc2 other", check_application_x_uc2_compressed, {{0, "UC2!"}}, false},
        {"vhd", check_application_x_vhd, {{0, "conectix"}}, true},
        {"vhd case", check_application_x_vhd, {{0, "Conectix"}}, false},
        {"pem cert", check_application_x_x509_cert_format_pem, {{0, "-----BEGIN CERTIFICATE-----\n"}}, true},
        {"pem cert request", check_application_x_x509_cert_format_pem, {{0, "-----BEGIN CERTIFICATE REQUEST-----"}}, false},
        {"pem dsa params", check_application_x_x509_dsa_parameters, {{0, "-----BEGIN DSA PARAMETERS-----"}}, true},
        {"pem dsa params late", check_application_x_x509_dsa_parameters, {{1, "-----BEGIN DSA PARAMETERS-----"}}, false},
        {"pem ec params", check_application_x_x509_ec_parameters, {{0, "-----BEGIN EC PARAMETERS-----"}}, true},
        {"pem ec key", check_application_x_x509_ec_parameters, {{0, "-----BEGIN EC PRIVATE KEY-----"}}, false},
        {"xz", check_application_x_xz, {{0, H("FD 37 7A 58 5A 00")}}, true},
        {"xz byte 5", check_application_x_xz, {{0, H("FD 37 7A 58 5A 01")}}, false},
        {"zim", check_application_x_zim, {{0, H("5A 49 4D 04")}}, true},
        {"zim other", check_application_x_zim, {{0, H("5A 49 4D 05")}}, false},
        {"zoo", check_application_x_zoo, {{0, "ZOO 2.10 Archive."}, {20, H("DC A7 C4 FD")}}, true},
        {"zoo at 0", check_application_x_zoo, {{0, H("DC A7 C4 FD")}}, false},
    });
}

TEST(AppXChecks, Alternatives) {
    run_rows({
        {"amiga 07", check_application_x_amiga_disk_format, {{0, "DOS"}, {4, H("07")}}, true},
        {"amiga 08", check_application_x_amiga_disk_format, {{0, "DOS"}, {4, H("08")}}, false},
        {"amiga byte 3 ignored", check_application_x_amiga_disk_format, {{0, "DOS" + H("FF")}}, true},
        {"bat echo", check_application_x_bat, {{0, "@echo off\r\n"}}, true},
        {"bat ECHO", check_application_x_bat, {{0, "@ECHO OFF"}}, true},
        {"bat REM", check_application_x_bat, {{0, "REM hi"}}, true},
        {"bat rem tab", check_application_x_bat, {{0, "rem\thi"}}, false},
        {"bat echo on", check_application_x_bat, {{0, "@echo on"}}, false},
        {"cpio bin", check_application_x_cpio, {{0, H("C7 71")}}, true},
        {"cpio bin swapped", check_application_x_cpio, {{0, H("71 C7")}}, true},
        {"cpio odc", check_application_x_cpio, {{0, "070707"}}, true},
        {"cpio newc", check_application_x_cpio, {{0, "070701"}}, true},
        {"cpio crc", check_application_x_cpio, {{0, "070702"}}, true},
        {"cpio 070703", check_application_x_cpio, {{0, "070703"}}, false},
        {"deb", check_application_x_debian_package, {{0, "!<arch>\ndebian-binary   "}}, true},
        {"deb split", check_application_x_debian_package, {{0, "!<arch>\ndebian-split"}}, true},
        {"deb no LF", check_application_x_debian_package, {{0, "!<arch> debian-binary"}}, false},
        {"deb other member", check_application_x_debian_package, {{0, "!<arch>\ncontrol.tar"}}, false},
        {"java keystore", check_application_x_java_keystore, {{0, H("FE ED FE ED")}}, true},
        {"java keystore at 1", check_application_x_java_keystore, {{1, H("FE ED FE ED")}}, true},
        {"java keystore at 2", check_application_x_java_keystore, {{2, H("FE ED FE ED")}}, false},
        {"ole", check_application_x_ole_storage, {{0, H("D0 CF 11 E0 A1 B1 1A E1")}}, true},
        {"ole at 1", check_application_x_ole_storage, {{1, H("D0 CF 11 E0 A1 B1 1A E1")}}, true},
        {"ole at 2", check_application_x_ole_storage, {{2, H("D0 CF 11 E0 A1 B1 1A E1")}}, false},
        {"installshield 01", check_application_x_installshield, {{0, "ISc(" + H("00 00 00 01")}}, true},
        {"installshield 02", check_application_x_installshield, {{0, "ISc(" + H("00 00 00 02")}}, true},
        {"installshield 04", check_application_x_installshield, {{0, "ISc(" + H("00 00 00 04")}}, true},
        {"installshield 03", check_application_x_installshield, {{0, "ISc(" + H("00 00 00 03")}}, false},
        {"installshield byte 6", check_application_x_installshield, {{0, "ISc(" + H("00 00 01 01")}}, false},
        {"lha lh5", check_application_x_lha, {{2, "-lh5-"}}, true},
        {"lha lzs", check_application_x_lha, {{2, "-lzs-"}}, true},
        {"lha blank", check_application_x_lha, {{2, "-lh -"}}, true},
        {"lha dir", check_application_x_lha, {{2, "-lhd-"}}, true},
        {"lha lh7", check_application_x_lha, {{2, "-lh7-"}}, true},
        {"lha lh0 is lharc", check_application_x_lha, {{2, "-lh0-"}}, false},
        {"lha lh8", check_application_x_lha, {{2, "-lh8-"}}, false},
        {"lha at 1", check_application_x_lha, {{1, "-lh5-"}}, false},
        {"lharc lh0", check_application_x_lharc, {{2, "-lh0-"}}, true},
        {"lharc lh1", check_application_x_lharc, {{2, "-lh1-"}}, true},
        {"lharc lz4", check_application_x_lharc, {{2, "-lz4-"}}, true},
        {"lharc lz5", check_application_x_lharc, {{2, "-lz5-"}}, true},
        {"lharc lh5 is lha", check_application_x_lharc, {{2, "-lh5-"}}, false},
        {"access 00 01 Stan", check_application_x_msaccess, {{0, H("00 01 00 00") + "Stan"}}, true},
        {"access ACE", check_application_x_msaccess, {{4, "Standard ACE DB"}}, true},
        {"access JET", check_application_x_msaccess, {{4, "Standard JET DB"}}, true},
        {"access other", check_application_x_msaccess, {{4, "Standard XYZ DB"}}, false},
        {"access Stan without prefix", check_application_x_msaccess, {{4, "Stan"}}, false},
        {"sas v6 6.", check_application_x_sas_data_v6, {{0, "SAS     6.06"}}, true},
        {"sas v6 7.", check_application_x_sas_data_v6, {{0, "SAS     7."}}, true},
        {"sas v6 8.0", check_application_x_sas_data_v6, {{0, "SAS     8.0"}}, true},
        {"sas v6 9.0", check_application_x_sas_data_v6, {{0, "SAS     9.0"}}, true},
        {"sas v6 8.1", check_application_x_sas_data_v6, {{0, "SAS     8.1"}}, false},
        {"sas v6 four blanks", check_application_x_sas_data_v6, {{0, "SAS    x6."}}, false},
        {"sh #!/", check_application_x_sh, {{0, "#!/bin/sh\n"}}, true},
        {"sh #! /", check_application_x_sh, {{0, "#! /bin/sh"}}, true},
        {"sh #! tab", check_application_x_sh, {{0, "#!\t/bin/sh"}}, true},
        {"sh eval", check_application_x_sh, {{0, "eval \"exec perl"}}, true},
        {"sh #!perl", check_application_x_sh, {{0, "#!perl"}}, false},
        {"sh eval quote", check_application_x_sh, {{0, "eval 'exec perl"}}, false},
        {"subrip LF", check_application_x_subrip, {{0, "1\n00:00:01,000"}}, true},
        {"subrip CR", check_application_x_subrip, {{0, "1\r00:00"}}, true},
        {"subrip 03 10", check_application_x_subrip, {{0, H("03 10 D0 A1 30 30")}}, true},
        {"subrip BOM LF", check_application_x_subrip, {{0, H("EF BB BF") + "1\n00"}}, true},
        {"subrip BOM CR", check_application_x_subrip, {{0, H("EF BB BF") + "1\r00"}}, true},
        {"subrip 0E FB", check_application_x_subrip, {{0, H("0E FB BB F3 10 D0 A1 30 30")}}, true},
        {"subrip CRLF", check_application_x_subrip, {{0, "1\r\n00:00:01,000"}}, false},
        {"tex input", check_application_x_tex, {{0, "\\input foo"}}, true},
        {"tex section", check_application_x_tex, {{0, "\\section{A}"}}, true},
        {"tex setlength", check_application_x_tex, {{0, "\\setlength"}}, true},
        {"tex documentstyle", check_application_x_tex, {{0, "\\documentstyle"}}, true},
        {"tex chapter", check_application_x_tex, {{0, "\\chapter"}}, true},
        {"tex documentclass", check_application_x_tex, {{0, "\\documentclass{article}"}}, true},
        {"tex relax", check_application_x_tex, {{0, "\\relax"}}, true},
        {"tex contentsline", check_application_x_tex, {{0, "\\contentsline"}}, true},
        {"tex begin", check_application_x_tex, {{0, "\\begin{document}"}}, false},
        {"tex no backslash", check_application_x_tex, {{0, "/documentclass"}}, false},
        {"key pem private", check_application_x_x509_key_format_pem, {{0, "-----BEGIN PRIVATE KEY-----"}}, true},
        {"key pem public", check_application_x_x509_key_format_pem, {{0, "-----BEGIN PUBLIC KEY-----"}}, true},
        {"key pem key", check_application_x_x509_key_format_pem, {{0, "-----BEGIN KEY-----"}}, true},
        {"key pem rsa", check_application_x_x509_key_format_pem, {{0, "-----BEGIN RSA KEY-----"}}, true},
        {"key pem rsa private", check_application_x_x509_key_format_pem, {{0, "-----BEGIN RSA PRIVATE KEY-----"}}, true},
        {"key pem dsa", check_application_x_x509_key_format_pem, {{0, "-----BEGIN DSA KEY-----"}}, true},
        {"key pem dsa private", check_application_x_x509_key_format_pem, {{0, "-----BEGIN DSA PRIVATE KEY-----"}}, true},
        {"key pem ec private", check_application_x_x509_key_format_pem, {{0, "-----BEGIN EC PRIVATE KEY-----"}}, false},
        {"key pem certificate", check_application_x_x509_key_format_pem, {{0, "-----BEGIN CERTIFICATE-----"}}, false},
        {"key der 30 80", check_application_x_x509_key_format_der, {{0, H("30 80 02 01 03")}}, true},
        {"key der 30 80 byte 4 = 04", check_application_x_x509_key_format_der, {{0, H("30 80 02 01 04")}}, false},
        {"key der 30 81", check_application_x_x509_key_format_der, {{0, H("30 81 7F 02 01 00")}}, true},
        {"key der 30 81 byte 5 = 04", check_application_x_x509_key_format_der, {{0, H("30 81 7F 02 01 04")}}, false},
        {"key der 30 82", check_application_x_x509_key_format_der, {{0, H("30 82 04 A4 02 01 02")}}, true},
        {"key der 30 82 byte 6 = 04", check_application_x_x509_key_format_der, {{0, H("30 82 04 A4 02 01 04")}}, false},
        {"key der 30 82 INTEGER late", check_application_x_x509_key_format_der, {{0, H("30 82 04 A4 00 02 01")}}, false},
    });
}

TEST(AppXChecks, Windows) {
    run_rows({
        {"indesign interchange ends at 100", check_application_x_adobe_indesign_interchange, {{96, "<?aid"}}, true},
        {"indesign interchange ends at 101", check_application_x_adobe_indesign_interchange, {{97, "<?aid"}}, false},
        {"endnote refer", check_application_x_endnote_refer, {{0, "%A Smith\n%D 1999\n%T Title "}}, true},
        {"endnote refer %A ends at 50", check_application_x_endnote_refer,
         {{48, "%A "}, {100, "\n%D 1\n%T x"}}, true},
        {"endnote refer %A ends at 51", check_application_x_endnote_refer,
         {{49, "%A "}, {100, "\n%D 1\n%T x"}}, false},
        {"endnote refer %T past 1000", check_application_x_endnote_refer,
         {{0, "%A x\n%D 1"}, {998, "\n%T "}}, false},
        {"endnote refer %T ends at 1000", check_application_x_endnote_refer,
         {{0, "%A x\n%D 1"}, {997, "\n%T "}}, true},
        {"mobi at 60", check_application_x_mobipocket_ebook, {{53, "BOOKMOBI"}}, true},
        {"mobi ends at 61", check_application_x_mobipocket_ebook, {{54, "BOOKMOBI"}}, false},
        {"mobi usual offset", check_application_x_mobipocket_ebook, {{0, "title"}, {60, "BOOK"}}, false},
        {"snappy", check_application_x_snappy_framed, {{0, H("FF 06 00 00") + "sNaPpY"}}, true},
        {"snappy ends at 16", check_application_x_snappy_framed, {{11, "sNaPpY"}}, true},
        {"snappy ends at 17", check_application_x_snappy_framed, {{12, "sNaPpY"}}, false},
        {"tmx", check_application_x_tmx, {{0, "<?xml version=\"1.0\"?>\n<tmx version=\"1.4\">"}}, true},
        {"tmx ends at 256", check_application_x_tmx, {{253, "<tmx"}}, true},
        {"tmx ends at 257", check_application_x_tmx, {{254, "<tmx"}}, false},
        {"iso sector 16", check_application_x_iso9660_image, {{32769, "CD001"}}, true},
        {"iso sector 17", check_application_x_iso9660_image, {{34817, "CD001"}}, true},
        {"iso sector 18", check_application_x_iso9660_image, {{36865, "CD001"}}, true},
        {"iso one byte early", check_application_x_iso9660_image, {{32768, "CD001"}}, false},
        {"iso sector 19", check_application_x_iso9660_image, {{38913, "CD001"}}, false},
        {"ooxml content types", check_application_x_tarvik_ooxml,
         {{0, H("50 4B 03 04")}, {30, "[Content_Types].xml"}}, true},
        {"ooxml content types late", check_application_x_tarvik_ooxml,
         {{0, H("50 4B 03 04")}, {65518, "[Content_Types].xml"}}, true},
        {"ooxml content types past window", check_application_x_tarvik_ooxml,
         {{0, H("50 4B 03 04")}, {65519, "[Content_Types].xml"}}, false},
        {"ooxml content types before 30", check_application_x_tarvik_ooxml,
         {{0, H("50 4B 03 04")}, {29, "[Content_Types].xml"}}, false},
        {"ooxml rels", check_application_x_tarvik_ooxml, {{0, H("50 4B 03 04")}, {30, "_rels/.rels"}}, true},
        {"ooxml rels at 31", check_application_x_tarvik_ooxml, {{0, H("50 4B 03 04")}, {31, "_rels/.rels"}}, false},
        {"ooxml no zip", check_application_x_tarvik_ooxml, {{30, "[Content_Types].xml"}}, false},
    });
}

TEST(AppXChecks, HttpResponse) {
    const std::string head = "HTTP/1.1 200 OK\r\n";
    run_rows({
        {"cache-control", check_application_x_httpresponse, {{0, head + "Cache-Control: no-cache\r\n"}}, true},
        {"content-type", check_application_x_httpresponse, {{0, head + "Content-Type: text/html\r\n"}}, true},
        {"content-length", check_application_x_httpresponse, {{0, head + "Content-Length: 0\r\n"}}, true},
        {"content-disposition", check_application_x_httpresponse, {{0, head + "Content-Disposition: x\r\n"}}, true},
        {"date", check_application_x_httpresponse, {{0, head + "Date: x\r\n"}}, true},
        {"server", check_application_x_httpresponse, {{0, head + "Server: x\r\n"}}, true},
        {"lower case header", check_application_x_httpresponse, {{0, head + "content-type: text/html\r\n"}}, false},
        {"no header line", check_application_x_httpresponse, {{0, head + "X-Thing: y\r\n"}}, false},
        {"no status line", check_application_x_httpresponse, {{0, "GET / HTTP/1.1\r\nDate: x"}}, false},
        {"header ends at 1000", check_application_x_httpresponse, {{0, head}, {995, "\nDate:"}}, true},
        {"header ends at 1001", check_application_x_httpresponse, {{0, head}, {996, "\nDate:"}}, false},
    });
}

TEST(AppXChecks, Bibtex) {
    auto f = check_application_x_bibtex_text_file;
    run_rows({
        {"step 1", f, {{0, "% BibTeX `"}}, true},
        {"step 1 no backquote", f, {{0, "% BibTeX x"}}, false},
        {"step 2", f, {{73, "%%%  "}}, true},
        {"step 2 one blank", f, {{73, "%%% x"}}, false},
        {"step 3", f, {{0, "% BibTeX standard bibliography file"}}, true},
        {"@article", f, {{0, "@article{key,"}}, true},
        {"@ARTICLE any case", f, {{0, "@ARTICLE{key,"}}, true},
        {"@book", f, {{0, "@book{"}}, true},
        {"@inbook", f, {{0, "@inbook{"}}, true},
        {"@incollection", f, {{0, "@InCollection{"}}, true},
        {"@inproceedings", f, {{0, "@inproceedings{"}}, true},
        {"@manual", f, {{0, "@manual{"}}, true},
        {"@misc", f, {{0, "@misc{"}}, true},
        {"@preamble", f, {{0, "@preamble{"}}, true},
        {"@phdthesis", f, {{0, "@phdthesis{"}}, true},
        {"@string", f, {{0, "@string{"}}, true},
        {"@techreport", f, {{0, "@techreport{"}}, true},
        {"@unpublished", f, {{0, "@unpublished{"}}, true},
        {"@article with blank", f, {{0, "@article {"}}, false},
        {"@mastersthesis is not listed", f, {{0, "@mastersthesis{"}}, false},
        {"comment then entry", f, {{0, "% refs\n@misc{a,"}}, true},
        {"comment then MISC", f, {{0, "% refs\n@MISC{a,"}}, true},
        {"entry after line feed without comment", f, {{0, "x refs\n@misc{a,"}}, false},
        {"entry ends at 128", f, {{0, "%"}, {122, "\n@misc{"}}, true},
        {"entry ends at 129", f, {{0, "%"}, {123, "\n@misc{"}}, false},
        {"line feed at 1 is before the window", f, {{0, "%\n@misc{"}}, false},
        {"line feed at 2", f, {{0, "% \n@misc{"}}, true},
    });
}

// ELF: the magic alone, and the object-file type at 16 in either byte order.
TEST(AppXChecks, Elf) {
    const std::string elf = H("7F 45 4C 46 02 01 01");
    struct K {
        bool (*check)(const Probe&);
        uint8_t t;
    };
    const K kinds[] = {{check_application_x_object, 1},
                       {check_application_x_executable, 2},
                       {check_application_x_sharedlib, 3},
                       {check_application_x_coredump, 4}};
    for (const auto& k : kinds) {
        for (uint8_t t = 0; t <= 5; ++t) {
            std::string le{char(t), 0}, be{0, char(t)};
            EXPECT_EQ(run(k.check, {{0, elf}, {16, le}}), t == k.t) << int(k.t) << " le " << int(t);
            EXPECT_EQ(run(k.check, {{0, elf}, {16, be}}), t == k.t) << int(k.t) << " be " << int(t);
        }
        std::string le{char(k.t), 0};
        EXPECT_FALSE(run(k.check, {{0, H("7F 45 4C 47")}, {16, le}}));
        EXPECT_FALSE(run(k.check, {{0, elf}, {17, std::string{0, char(k.t)}}}));  // one byte late
    }
    // The data-encoding byte is not consulted.
    EXPECT_TRUE(run(check_application_x_executable, {{0, H("7F 45 4C 46 02 01")}, {16, H("00 02")}}));
    EXPECT_TRUE(run(check_application_x_elf, {{0, H("7F 45 4C 46")}}));
    EXPECT_TRUE(run(check_application_x_elf, {{0, H("7F 45 4C 46")}, {16, H("09 00")}}));
    EXPECT_FALSE(run(check_application_x_elf, {{0, H("7F 45 4C")}}));
}

// Mach-O: the four thin magics, the file-type word in the magic's byte order.
TEST(AppXChecks, MachO) {
    struct K {
        bool (*check)(const Probe&);
        uint8_t t;
    };
    const K kinds[] = {
        {check_application_x_mach_o_object, 0x01},     {check_application_x_mach_o_executable, 0x02},
        {check_application_x_mach_o_fvmlib, 0x03},     {check_application_x_mach_o_core, 0x04},
        {check_application_x_mach_o_preload, 0x05},    {check_application_x_mach_o_dylib, 0x06},
        {check_application_x_mach_o_dylinker, 0x07},   {check_application_x_mach_o_bundle, 0x08},
        {check_application_x_mach_o_dylib_stub, 0x09}, {check_application_x_mach_o_dsym, 0x0A},
        {check_application_x_mach_o_kext_bundle, 0x0B},
    };
    const std::string big[] = {H("FE ED FA CE"), H("FE ED FA CF")};
    const std::string little[] = {H("CE FA ED FE"), H("CF FA ED FE")};
    for (const auto& k : kinds) {
        const std::string be{0, 0, 0, char(k.t)}, le{char(k.t), 0, 0, 0};
        for (const auto& m : big) {
            EXPECT_TRUE(run(k.check, {{0, m}, {12, be}})) << int(k.t);
            EXPECT_FALSE(run(k.check, {{0, m}, {12, le}})) << int(k.t);  // wrong byte order
        }
        for (const auto& m : little) {
            EXPECT_TRUE(run(k.check, {{0, m}, {12, le}})) << int(k.t);
            EXPECT_FALSE(run(k.check, {{0, m}, {12, be}})) << int(k.t);
        }
        // Every other kind's value fails.
        for (const auto& o : kinds) {
            if (o.t == k.t) continue;
                EXPECT_FALSE(run(k.check, {{0, little[1]}, {12, std::string{char(o.t), 0, 0, 0}}}));
        }
        // A fat header is no thin kind.
        EXPECT_FALSE(run(k.check, {{0, H("CA FE BA BE")}, {12, be}}));
        // A high byte in the word fails.
        EXPECT_FALSE(run(k.check, {{0, little[1]}, {12, std::string{char(k.t), 0, 0, 1}}}));
    }
    for (const auto& m : {big[0], big[1], little[0], little[1]})
        EXPECT_TRUE(run(check_application_x_mach_o, {{0, m}, {12, H("0C 00 00 00")}}));
    EXPECT_FALSE(run(check_application_x_mach_o, {{0, H("FE ED FA CD")}}));
    EXPECT_FALSE(run(check_application_x_mach_o, {{0, H("CA FE BA BE")}}));
    // File type 0C is no kind.
    for (const auto& k : kinds) EXPECT_FALSE(run(k.check, {{0, little[1]}, {12, H("0C 00 00 00")}}));
}

TEST(AppXChecks, MachOUniversal) {
    auto f = check_application_x_mach_o_universal;
    run_rows({
        {"BE count 1", f, {{0, H("CA FE BA BE 00 00 00 01")}}, true},
        {"BE count 19", f, {{0, H("CA FE BA BE 00 00 00 13")}}, true},
        {"BE count 20", f, {{0, H("CA FE BA BE 00 00 00 14")}}, false},
        {"BE count 0", f, {{0, H("CA FE BA BE 00 00 00 00")}}, false},
        {"BE count read little", f, {{0, H("CA FE BA BE 02 00 00 00")}}, false},
        {"LE count 2", f, {{0, H("BE BA FE CA 02 00 00 00")}}, true},
        {"LE count 19", f, {{0, H("BE BA FE CA 13 00 00 00")}}, true},
        {"LE count 20", f, {{0, H("BE BA FE CA 14 00 00 00")}}, false},
        {"LE count read big", f, {{0, H("BE BA FE CA 00 00 00 02")}}, false},
        {"64 BE", f, {{0, H("CA FE BA BF 00 00 00 02")}}, true},
        {"64 BE 20", f, {{0, H("CA FE BA BF 00 00 00 14")}}, false},
        {"64 LE", f, {{0, H("BF BA FE CA 03 00 00 00")}}, true},
        {"64 LE 0", f, {{0, H("BF BA FE CA 00 00 00 00")}}, false},
        {"count high word", f, {{0, H("CA FE BA BE 00 01 00 01")}}, false},
        {"thin magic", f, {{0, H("CF FA ED FE 02 00 00 00")}}, false},
    });
}

TEST(AppXChecks, PortableExecutable) {
    auto mz = check_application_x_msdownload;
    auto pe = check_application_x_msdownload_format_pe;
    const std::string sig = H("50 45 00 00");
    run_rows({
        {"MZ", mz, {{0, "MZ"}}, true},
        {"ZM", mz, {{0, "ZM"}}, false},
        {"pe at 128", pe, {{0, "MZ"}, {128, sig}}, true},
        {"pe at 176", pe, {{0, "MZ"}, {176, sig}}, true},
        {"pe at 208", pe, {{0, "MZ"}, {208, sig}}, true},
        {"pe at 240", pe, {{0, "MZ"}, {240, sig}}, true},
        {"pe at 232", pe, {{0, "MZ"}, {232, sig}}, false},
        {"pe at 129", pe, {{0, "MZ"}, {129, sig}}, false},
        {"pe without MZ", pe, {{128, sig}}, false},
    });
    struct K {
        bool (*check)(const Probe&);
        const char* machine;
    };
    const K kinds[] = {{check_application_x_msdownload_format_pe32, "4C 01"},
                       {check_application_x_msdownload_format_pe64, "64 86"},
                       {check_application_x_msdownload_format_pe_itanium, "00 02"},
                       {check_application_x_msdownload_format_pe_armLE, "C0 01"},
                       {check_application_x_msdownload_format_pe_arm7, "C4 01"}};
    for (const auto& k : kinds) {
        const std::string m = H(k.machine);
        EXPECT_TRUE(run(k.check, {{0, "MZ"}, {128, sig + m}})) << k.machine;
        EXPECT_TRUE(run(k.check, {{0, "MZ"}, {240, sig + m}})) << k.machine;
        // 'MZ' is not part of these tests.
        EXPECT_TRUE(run(k.check, {{128, sig + m}})) << k.machine;
        // Signatures at 176 and 208 count only for the plain PE type.
        EXPECT_FALSE(run(k.check, {{0, "MZ"}, {176, sig + m}})) << k.machine;
        EXPECT_FALSE(run(k.check, {{0, "MZ"}, {208, sig + m}})) << k.machine;
        EXPECT_FALSE(run(k.check, {{0, "MZ"}, {128, "PE" + m}})) << k.machine;
        for (const auto& o : kinds) {
            if (o.check == k.check) continue;
            EXPECT_FALSE(run(k.check, {{128, sig + H(o.machine)}})) << k.machine;
        }
    }
}

TEST(AppXChecks, Archives) {
    run_rows({
        {"tar", check_application_x_tar, {{257, std::string("ustar\0", 6) + "00"}}, true},
        {"tar gnu magic", check_application_x_tar, {{257, std::string("ustar  \0", 8)}}, false},
        {"tar other byte", check_application_x_tar, {{257, "ustarX"}}, false},
        {"tar at 256", check_application_x_tar, {{256, std::string("ustar\0", 6)}}, false},
        {"gtar", check_application_x_gtar, {{257, std::string("ustar  \0", 8)}}, true},
        {"gtar posix magic", check_application_x_gtar, {{257, std::string("ustar\0" "00", 8)}}, false},
        {"gtar one blank", check_application_x_gtar, {{257, std::string("ustar \0", 7)}}, false},
        {"rar", check_application_x_rar_compressed, {{0, "Rar!"}}, true},
        {"rar case", check_application_x_rar_compressed, {{0, "RAR!"}}, false},
        {"rar4", check_application_x_rar_compressed_version_4, {{0, "Rar!" + H("1A 07 00")}}, true},
        {"rar4 on rar5", check_application_x_rar_compressed_version_4, {{0, "Rar!" + H("1A 07 01 00")}}, false},
        {"rar5", check_application_x_rar_compressed_version_5, {{0, "Rar!" + H("1A 07 01 00")}}, true},
        {"rar5 on rar4", check_application_x_rar_compressed_version_5, {{0, "Rar!" + H("1A 07 00")}}, false},
        {"rar5 byte 7", check_application_x_rar_compressed_version_5, {{0, "Rar!" + H("1A 07 01 01")}}, false},
        {"bzip2 at 0", check_application_x_bzip2, {{0, "BZh91AY&SY"}}, true},
        {"bzip2 at 5000", check_application_x_bzip2, {{5000, "BZh9"}}, true},
        {"bzip2 level 0", check_application_x_bzip2, {{0, "BZh0"}}, false},
        {"bzip2 at the last bytes", check_application_x_bzip2, {{kLen - 4, "BZh1"}}, true},
        {"fat", check_application_x_fat_diskimage, {{0, H("EB 3C 90") + "MSDOS5.0"}, {14, H("01")}}, true},
        {"fat blank at", check_application_x_fat_diskimage, {{0, H("EB 3C 90")}, {100, " @"}}, true},
        {"fat x80 text", check_application_x_fat_diskimage, {{0, H("EB 3C 90")}, {100, "x80"}}, true},
        {"fat 01 at 13 only", check_application_x_fat_diskimage,
         {{0, H("EB 3C 90")}, {13, H("01")}, {kLen - 1, H("FF")}}, false},
        // The zero tail holds none of the alternatives, so nothing from 14 on matches.
        {"fat no alternative", check_application_x_fat_diskimage, {{0, H("EB 3C 90")}}, false},
        {"fat no 90", check_application_x_fat_diskimage, {{0, H("EB 3C 91")}, {14, H("01")}}, false},
        {"fat 20 and 40 apart", check_application_x_fat_diskimage,
         {{0, H("EB 3C 90")}, {100, H("20 41 40")}}, false},
    });
}

TEST(AppXChecks, Sqlite) {
    struct K {
        bool (*check)(const Probe&);
        const char* id;  // hex
    };
    const K kinds[] = {
        {check_application_x_geopackage, "47 50 4B 47"},
        {check_application_x_geopackage__version_1_1Or1_0, "47 50 31 30"},
        {check_application_x_fossil_repository, "0F 05 51 11"},
        {check_application_x_fossil_checkout, "0F 05 51 12"},
        {check_application_x_fossil_global_conf, "0F 05 51 13"},
        {check_application_x_bentley_besqlite, "42 65 44 62"},
        {check_application_x_bentley_localization, "42 65 4C 6E"},
        {check_application_x_monotone_source_repo, "5F 4D 54 4E"},
        {check_application_x_esri_spatially_enabled_db, "45 73 72 69"},
        {check_application_x_mbtiles, "4D 50 42 58"},
        {check_application_x_texnicard, "6A 03 57 44"},
    };
    for (const auto& k : kinds) {
        EXPECT_TRUE(run(k.check, {{0, SQL}, {68, H(k.id)}})) << k.id;
        EXPECT_FALSE(run(k.check, {{0, "SQLite format 3x"}, {68, H(k.id)}})) << k.id;
        EXPECT_FALSE(run(k.check, {{0, SQL}, {69, H(k.id)}})) << k.id;
        EXPECT_FALSE(run(k.check, {{68, H(k.id)}})) << k.id;
        for (const auto& o : kinds) {
            if (o.check == k.check) continue;
            EXPECT_FALSE(run(k.check, {{0, SQL}, {68, H(o.id)}})) << k.id;
        }
    }
    EXPECT_TRUE(run(check_application_x_sqlite3, {{0, SQL}}));
    EXPECT_TRUE(run(check_application_x_sqlite3, {{0, SQL}, {68, "GPKG"}}));
    EXPECT_FALSE(run(check_application_x_sqlite3, {{0, "SQLite format 2"}}));
    EXPECT_FALSE(run(check_application_x_sqlite3, {{0, "SQLite format 3."}}));
}

TEST(AppXChecks, BerkeleyDb) {
    auto btree = check_application_x_berkeley_db_format_btree;
    auto hash = check_application_x_berkeley_db_format_hash;
    run_rows({
        {"btree le at 0", btree, {{0, H("62 31 05 00")}}, true},
        {"btree be at 0", btree, {{0, H("00 05 31 62")}}, true},
        {"btree le at 12", btree, {{12, H("62 31 05 00")}}, true},
        {"btree be at 12", btree, {{12, H("00 05 31 62")}}, true},
        {"btree at 4", btree, {{4, H("62 31 05 00")}}, false},
        {"btree hash magic", btree, {{12, H("61 15 06 00")}}, false},
        {"hash le at 0", hash, {{0, H("61 15 06 00")}}, true},
        {"hash be at 0", hash, {{0, H("00 06 15 61")}}, true},
        {"hash le at 12", hash, {{12, H("61 15 06 00")}}, true},
        {"hash be at 12", hash, {{12, H("00 06 15 61")}}, true},
        {"hash at 13", hash, {{13, H("61 15 06 00")}}, false},
        {"log le", check_application_x_berkeley_db_format_log, {{12, H("88 09 04 00")}}, true},
        {"log be", check_application_x_berkeley_db_format_log, {{12, H("00 04 09 88")}}, true},
        {"log at 0", check_application_x_berkeley_db_format_log, {{0, H("88 09 04 00")}}, false},
        {"queue le", check_application_x_berkeley_db_format_queue, {{12, H("53 22 04 00")}}, true},
        {"queue be", check_application_x_berkeley_db_format_queue, {{12, H("00 04 22 53")}}, true},
        {"queue at 0", check_application_x_berkeley_db_format_queue, {{0, H("53 22 04 00")}}, false},
    });
    struct V {
        bool (*check)(const Probe&);
        const char* le;
        const char* be;
    };
    const V versions[] = {
        {check_application_x_berkeley_db_format_btree_version_2, "62 31 05 00 06 00 00 00", "00 05 31 62 00 00 00 06"},
        {check_application_x_berkeley_db_format_btree_version_3, "62 31 05 00 08 00 00 00", "00 05 31 62 00 00 00 08"},
        {check_application_x_berkeley_db_format_btree_version_4, "62 31 05 00 09 00 00 00", "00 05 31 62 00 00 00 09"},
        {check_application_x_berkeley_db_format_hash_version_2, "61 15 06 00 05 00 00 00", "00 06 15 61 00 00 00 05"},
        {check_application_x_berkeley_db_format_hash_version_3, "61 15 06 00 07 00 00 00", "00 06 15 61 00 00 00 07"},
        {check_application_x_berkeley_db_format_hash_version_4, "61 15 06 00 08 00 00 00", "00 06 15 61 00 00 00 08"},
        {check_application_x_berkeley_db_format_hash_version_5, "61 15 06 00 09 00 00 00", "00 06 15 61 00 00 00 09"},
    };
    for (const auto& v : versions) {
        EXPECT_TRUE(run(v.check, {{12, H(v.le)}})) << v.le;
        EXPECT_TRUE(run(v.check, {{12, H(v.be)}})) << v.be;
        EXPECT_FALSE(run(v.check, {{0, H(v.le)}})) << v.le;  // only at 12
        // The version in the other byte order from the magic fails.
        std::string mixed = H(v.le).substr(0, 4) + H(v.be).substr(4);
        EXPECT_FALSE(run(v.check, {{12, mixed}})) << v.le;
        for (const auto& o : versions) {
            if (o.check == v.check) continue;
            EXPECT_FALSE(run(v.check, {{12, H(o.le)}})) << v.le;
        }
    }
}

TEST(AppXChecks, Stata) {
    struct V {
        bool (*check)(const Probe&);
        const char* release;
    };
    const V versions[] = {{check_application_x_stata_dta_version_8, "113"},
                          {check_application_x_stata_dta_version_10, "114"},
                          {check_application_x_stata_dta_version_12, "115"},
                          {check_application_x_stata_dta_version_13, "117"},
                          {check_application_x_stata_dta_version_14, "118"}};
    for (const auto& v : versions) {
        std::string open = std::string("<stata_dta><header><release>") + v.release + "</release>";
        EXPECT_TRUE(run(v.check, {{0, open + "<byteorder>"}})) << v.release;
        EXPECT_FALSE(run(v.check, {{1, open}})) << v.release;
        EXPECT_FALSE(run(v.check, {{0, open.substr(0, open.size() - 1)}})) << v.release;
        for (const auto& o : versions) {
            if (o.check == v.check) continue;
                EXPECT_FALSE(run(v.check, {{0, std::string("<stata_dta><header><release>") + o.release +
                                                   "</release>"}}))
                    << v.release;
        }
        EXPECT_TRUE(run(check_application_x_stata_dta, {{0, open}}));
    }
    EXPECT_TRUE(run(check_application_x_stata_dta, {{0, "<stata_dta>"}}));
    EXPECT_TRUE(run(check_application_x_stata_dta, {{0, "<?xml version=\"1.0\"?>\n<stata_dta x=\"1\">"}}));
    EXPECT_FALSE(run(check_application_x_stata_dta, {{0, " <stata_dta>"}}));
}

TEST(AppXChecks, Xml) {
    run_rows({
        {"amf", check_application_x_amf, {{0, "<?xml version=\"1.0\"?>\n<amf unit=\"mm\">"}}, true},
        {"amf no blank", check_application_x_amf, {{0, "<?xml version=\"1.0\"?>\n<amf>"}}, false},
        {"amf binary", check_application_x_amf, {{0, H("41 42 43 44 00 46 47 48 49") + "<amf x"}}, false},
        {"plist", check_application_x_plist, {{0, "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">"}}, true},
        {"plist other root", check_application_x_plist, {{0, "<?xml version=\"1.0\"?>\n<plistx version=\"1.0\">"}}, false},
        {"asx", check_application_x_ms_asx, {{0, "<asx version=\"3.0\">"}}, true},
        {"ASX", check_application_x_ms_asx, {{0, "<ASX VERSION=\"3.0\">"}}, true},
        {"asx past window", check_application_x_ms_asx, {{0, "<?xml version=\"1.0\"?>"}, {2045, "<asx "}}, false},
        {"asx ends at 2048", check_application_x_ms_asx, {{0, "<?xml version=\"1.0\"?>"}, {2044, "<asx "}}, true},
    });
    const std::string fb = std::string("<?xml version=\"1.0\"?>\n<FictionBook xmlns=\"") + kFictionBookNs + "\">";
    const std::string xl = std::string("<?xml version=\"1.0\"?>\n<xliff version=\"1.2\" xmlns=\"") + kXliffNs + "\">";
    run_rows({
        {"fictionbook", check_application_x_fictionbook_xml, {{0, fb}}, true},
        {"fictionbook upper ns", check_application_x_fictionbook_xml,
         {{0, "<?xml version=\"1.0\"?>\n<fictionbook xmlns=\"HTTP://WWW.GRIBUSER.RU/XML/FICTIONBOOK/2.0\">"}}, true},
        {"fictionbook no ns", check_application_x_fictionbook_xml, {{0, "<?xml version=\"1.0\"?>\n<FictionBook xmlns=\"x\">"}}, false},
        {"fictionbook ns past 2048", check_application_x_fictionbook_xml,
         {{0, "<?xml version=\"1.0\"?>\n<FictionBook a=\"1\">"}, {2048 - 41 + 1, kFictionBookNs}}, false},
        {"fictionbook ns ends at 2048", check_application_x_fictionbook_xml,
         {{0, "<?xml version=\"1.0\"?>\n<FictionBook a=\"1\">"}, {2048 - 41, kFictionBookNs}}, true},
        {"xliff", check_application_x_xliff_xml, {{0, xl}}, true},
        {"xliff 2.0 ns", check_application_x_xliff_xml,
         {{0, "<?xml version=\"1.0\"?>\n<xliff xmlns=\"urn:oasis:names:tc:xliff:document:2.0\">"}}, false},
        {"xliff ns without root", check_application_x_xliff_xml,
         {{0, std::string("<?xml version=\"1.0\"?>\n<doc xmlns=\"") + kXliffNs + "\">"}}, false},
    });
}

TEST(AppXChecks, NamespaceNames) {
    const std::string fb = kFictionBookNs;
    EXPECT_EQ(fb.size(), 42u);
    EXPECT_EQ(fb.rfind("http://", 0), 0u);
    EXPECT_EQ(fb.substr(fb.size() - 20), "/xml/fictionbook/2.0");
    EXPECT_EQ(fb.size() - 7 - 20, 15u);  // the host name
    EXPECT_STREQ(kXliffNs, "urn:oasis:names:tc:xliff:document:1.2");
}

TEST(AppXChecks, PatternRows) {
    run_rows({
        {"nls pattern 1", check_application_x_ms_nls,
         {{0, H("0D") + std::string(51, 'a') + H("0C 00 0D 00 0E")}}, true},
        {"nls pattern 1 short run", check_application_x_ms_nls,
         {{0, H("0D") + std::string(50, 'a') + H("0C 00 0D 00 0E")}}, false},
        {"nls pattern 2", check_application_x_ms_nls, {{0, H("44 43 41 01")}}, true},
        {"nls pattern 2 two-byte character", check_application_x_ms_nls, {{0, H("44 43 C3 A9 01")}}, true},
        {"nls pattern 2 lone FF", check_application_x_ms_nls, {{0, H("44 43 FF 01")}}, false},
        {"nls pattern 2 not at 0", check_application_x_ms_nls, {{1, H("44 43 41 01")}}, false},
        {"touhou", check_application_x_touhou, {{0, "t1"}, {12, "r"}}, true},
        {"touhou bar", check_application_x_touhou, {{0, "t1"}, {20, "|"}}, true},
        {"touhou member at 3", check_application_x_touhou, {{0, "t1x6"}}, true},
        {"touhou member only at 2", check_application_x_touhou, {{0, "t1r"}}, false},
        {"touhou no member", check_application_x_touhou, {{0, "t1"}, {12, "x"}}, false},
        {"touhou zero run broken", check_application_x_touhou, {{0, "t1"}, {11, "3"}}, false},
        {"touhou zero run starts at 5", check_application_x_touhou, {{0, "t1"}, {4, "3"}}, true},
        {"touhou T1", check_application_x_touhou, {{0, "T1"}, {12, "r"}}, false},
    });
}

// DER certificate: 30 and a long-form length byte, then a signature
// algorithm form whose first byte lies at 10..36, 10..38 or 10..39.
TEST(AppXChecks, X509CertDer) {
    auto f = check_application_x_x509_cert_format_der;
    const std::string rsa = H("30 0D 06 09 2A 86 48 86 F7 0D 01 01 0B 05 00");
    const std::string dsa = H("30 0B 06 09 60 86 48 01 65 03 04 03 02");
    const std::string ec = H("30 0A 06 08 2A 86 48 CE 3D 04 03 02");
    const std::string head = H("30 82 03 0A");
    run_rows({
        {"rsa at 15", f, {{0, head}, {15, rsa}}, true},
        {"rsa at 10", f, {{0, head}, {10, rsa}}, true},
        {"rsa at 36", f, {{0, head}, {36, rsa}}, true},
        {"rsa at 37", f, {{0, head}, {37, rsa}}, false},
        {"rsa at 9", f, {{0, head}, {9, rsa}}, false},
        {"rsa any byte 12", f, {{0, head}, {15, rsa.substr(0, 12) + H("FF 05 00")}}, true},
        {"rsa parameters missing", f, {{0, head}, {15, rsa.substr(0, 13) + H("04 00")}}, false},
        {"dsa at 38", f, {{0, head}, {38, dsa}}, true},
        {"dsa at 39", f, {{0, head}, {39, dsa}}, false},
        {"dsa at 10", f, {{0, head}, {10, dsa}}, true},
        {"ec at 39", f, {{0, head}, {39, ec}}, true},
        {"ec at 40", f, {{0, head}, {40, ec}}, false},
        {"byte 1 of 87", f, {{0, H("30 87")}, {15, rsa}}, true},
        {"byte 1 of 80", f, {{0, H("30 80")}, {15, rsa}}, true},
        {"byte 1 of 88", f, {{0, H("30 88")}, {15, rsa}}, false},
        {"byte 1 short form", f, {{0, H("30 7F")}, {15, rsa}}, false},
        {"no sequence", f, {{0, H("31 82")}, {15, rsa}}, false},
    });
}

TEST(AppXDetect, FamiliesResolveToTheMostSpecificType) {
    const std::string elf = H("7F 45 4C 46 02 01 01");
    struct Want {
        const char* what;
        Puts puts;
        size_t len;
        const char* mime;
    };
    const Want wants[] = {
        {"elf relocatable", {{0, elf}, {16, H("01 00 3E 00")}}, 64, "application/x-object"},
        {"elf executable", {{0, elf}, {16, H("02 00 3E 00")}}, 64, "application/x-executable"},
        {"elf shared", {{0, elf}, {16, H("03 00 3E 00")}}, 64, "application/x-sharedlib"},
        {"elf core big-endian word", {{0, H("7F 45 4C 46 01 02 01")}, {16, H("00 04 00 08")}}, 64,
         "application/x-coredump"},
        {"elf other type", {{0, elf}, {16, H("05 00 3E 00")}}, 64, "application/x-elf"},
        {"mach-o executable", {{0, H("CF FA ED FE 07 00 00 01 03 00 00 00 02 00 00 00")}}, 64,
         "application/x-mach-o-executable"},
        {"mach-o dylib big", {{0, H("FE ED FA CE 00 00 00 12 00 00 00 00 00 00 00 06")}}, 64,
         "application/x-mach-o-dylib"},
        {"mach-o bundle", {{0, H("CE FA ED FE 07 00 00 00 03 00 00 00 08 00 00 00")}}, 64,
         "application/x-mach-o-bundle"},
        {"mach-o kext", {{0, H("CF FA ED FE 0C 00 00 01 00 00 00 00 0B 00 00 00")}}, 64,
         "application/x-mach-o-kext-bundle"},
        {"mach-o type 0C", {{0, H("CF FA ED FE 07 00 00 01 03 00 00 00 0C 00 00 00")}}, 64,
         "application/x-mach-o"},
        {"universal", {{0, H("CA FE BA BE 00 00 00 02 01 00 00 07")}}, 64, "application/x-mach-o-universal"},
        {"universal 64", {{0, H("CA FE BA BF 00 00 00 02 01 00 00 07")}}, 64,
         "application/x-mach-o-universal"},
        {"pe32", {{0, "MZ"}, {128, H("50 45 00 00 4C 01")}}, 512, "application/x-msdownload;format=pe32"},
        {"pe64", {{0, "MZ"}, {240, H("50 45 00 00 64 86")}}, 512, "application/x-msdownload;format=pe64"},
        {"pe arm7", {{0, "MZ"}, {128, H("50 45 00 00 C4 01")}}, 512,
         "application/x-msdownload;format=pe-arm7"},
        {"pe at 176", {{0, "MZ"}, {176, H("50 45 00 00 4C 01")}}, 512, "application/x-msdownload;format=pe"},
        {"plain MZ", {{0, "MZ"}, {2, H("90 00 03")}}, 512, "application/x-msdownload"},
        {"rar4", {{0, "Rar!" + H("1A 07 00 CF 90 73")}}, 64, "application/x-rar-compressed;version=4"},
        {"rar5", {{0, "Rar!" + H("1A 07 01 00 33 92")}}, 64, "application/x-rar-compressed;version=5"},
        {"rar other", {{0, "Rar!" + H("1A 07 02")}}, 64, "application/x-rar-compressed"},
        {"7z", {{0, H("37 7A BC AF 27 1C 00 04")}}, 64, "application/x-7z-compressed"},
        {"xz", {{0, H("FD 37 7A 58 5A 00 00 04")}}, 64, "application/x-xz"},
        {"lzip", {{0, "LZIP" + H("01 0C")}}, 64, "application/x-lzip"},
        {"bzip2", {{0, "BZh91AY&SY" + H("4E EC E8 36")}}, 64, "application/x-bzip2"},
        {"bzip with a bzip2 match", {{0, "BZ0"}, {100, "BZh5"}}, 200, "application/x-bzip2"},
        {"sqlite", {{0, SQL}, {16, H("10 00 01 01")}}, 1024, "application/x-sqlite3"},
        {"geopackage", {{0, SQL}, {16, H("10 00 01 01")}, {68, "GPKG"}}, 1024, "application/x-geopackage"},
        {"mbtiles", {{0, SQL}, {16, H("10 00 01 01")}, {68, "MPBX"}}, 1024, "application/x-mbtiles"},
        {"deb", {{0, "!<arch>\ndebian-binary   1342943816  0     0     100644  4         `\n2.0\n"}}, 128,
         "application/x-debian-package"},
        {"btree versioned", {{12, H("62 31 05 00 09 00 00 00")}}, 4096,
         "application/x-berkeley-db;format=btree;version=4"},
        {"hash magic at 0", {{0, H("61 15 06 00 09 00 00 00")}}, 4096, "application/x-berkeley-db;format=hash"},
        {"stata 13", {{0, "<stata_dta><header><release>117</release><byteorder>LSF</byteorder>"}}, 200,
         "application/x-stata-dta;version=13"},
        {"lzip short", {{0, "LZIP"}}, 4, "application/x-lzip"},
        {"chrome", {{0, "Cr24" + H("02 00 00 00")}}, 16, "application/x-chrome-package"},
        {"dex 4 bytes", {{0, H("64 65 78 0A")}}, 4, "application/x-dex"},
        // The bzip2 search is not anchored: plain text that mentions a bzip2
        // stream header is taken for one, since bzip2 stands before text/plain.
        {"text naming BZh9", {{0, "See the header BZh9 of the stream.\n"}}, 35, "application/x-bzip2"},
        {"bare office package", {{0, H("50 4B 03 04 14 00 06 00 08 00")}, {26, H("13 00 00 00")},
                                 {30, "[Content_Types].xml"}}, 200, "application/x-tarvik-ooxml"},
        {"ole storage", {{0, H("D0 CF 11 E0 A1 B1 1A E1")}}, 512, "application/x-ole-storage"},
    };
    for (const auto& w : wants) EXPECT_EQ(detect(w.puts, w.len), w.mime) << w.what;
}

TEST(AppXDetect, TarAndIso) {
    Puts tar = {{0, "hello.txt"}, {100, "0000644"}, {124, "00000000005"},
                            {156, "0"}, {257, std::string("ustar\0" "00", 8)}};
    EXPECT_EQ(detect(tar, 2048), "application/x-tar");
    Puts gtar = {{0, "hello.txt"}, {100, "0000644"}, {124, "00000000005"},
                             {156, "0"}, {257, std::string("ustar  \0", 8)}};
    EXPECT_EQ(detect(gtar, 2048), "application/x-gtar");
    Puts iso = {{32768, H("01") + "CD001" + H("01")}};
    EXPECT_EQ(detect(iso, 40960), "application/x-iso9660-image");
}

// Real files of the system: an ELF executable and a shared library, and a tar
// and a bzip2 file made with the system's tools when they are there.
std::string expected_elf_kind(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[18] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    if (!in || h[0] != 0x7F || h[1] != 'E') return {};
    unsigned type = h[5] == 2 ? unsigned(h[16]) << 8 | h[17] : unsigned(h[17]) << 8 | h[16];
    switch (type) {
        case 1: return "application/x-object";
        case 2: return "application/x-executable";
        case 3: return "application/x-sharedlib";
        case 4: return "application/x-coredump";
        default: return "application/x-elf";
    }
}

TEST(AppXDetect, SystemElfFiles) {
    const std::string exe = first_existing({"/bin/ls", "/usr/bin/ls"});
    if (exe.empty()) GTEST_SKIP() << "no ls";
    const std::string want = expected_elf_kind(exe);
    ASSERT_FALSE(want.empty());
    // A position-independent executable declares itself a shared object.
    EXPECT_TRUE(want == "application/x-executable" || want == "application/x-sharedlib") << want;
    EXPECT_EQ(detect_mime_from_path(exe).value_or("nothing"), want);

    const std::string lib = system_libc();
    if (lib.empty()) GTEST_SKIP() << "no libc.so.6 at the usual places";
    EXPECT_EQ(detect_mime_from_path(lib).value_or("nothing"), "application/x-sharedlib");
}

TEST(AppXDetect, SystemTarAndBzip2) {
    testsupport::TempDir dir;
    testsupport::write_file(dir / "a.txt", "plain words\n");
    if (have_tool("tar")) {
        std::string cmd = "cd '" + dir.path() + "' && tar --format=gnu -cf g.tar a.txt && tar --format=ustar -cf u.tar a.txt";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        EXPECT_EQ(detect_mime_from_path(dir / "g.tar").value_or("nothing"), "application/x-gtar");
        EXPECT_EQ(detect_mime_from_path(dir / "u.tar").value_or("nothing"), "application/x-tar");
    }
    if (have_tool("bzip2")) {
        std::string cmd = "cd '" + dir.path() + "' && bzip2 -k a.txt";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        EXPECT_EQ(detect_mime_from_path(dir / "a.txt.bz2").value_or("nothing"), "application/x-bzip2");
    }
    if (!have_tool("tar") && !have_tool("bzip2")) GTEST_SKIP() << "neither tar nor bzip2";
}

}  // namespace
