// What every national-annex print-out shares: the symbol bytes of the
// listing font, the title and standard tables, the head of the parameter
// table, the row of a partial factor and the visibility rules of the row
// groups (shared with the Eurocode's edit page).
//
// Layout of a parameter table: the chapter starts at position 2, the symbol
// or value at 15, the meaning at 45 (the leading marker blank is position
// 1; escapes take no width, so a literal holding them is longer by their
// bytes).
#pragma once
#include <cstddef>
#include <cstdio>

// Bytes that the listing font (and the fonts of the view areas) draw as
// Greek letters and signs; in the UTF-8 literals they appear as the cp850
// glyph given in brackets.
constexpr char NAD_SYMBOL_GAMMA = '\xC0';  // γ (└)
constexpr char NAD_SYMBOL_ALPHA = '\xE0';  // α (Ó)
constexpr char NAD_SYMBOL_BETA = '\xBB';   // β (╗)
constexpr char NAD_SYMBOL_CHI = '\xBC';    // χ (╝)
constexpr char NAD_SYMBOL_DELTA = '\xA3';  // Δ (ú)
constexpr char NAD_SYMBOL_EPSILON = '\xBE';  // ε (¥)
constexpr char NAD_SYMBOL_ETA = '\xC1';    // η (┴)
constexpr char NAD_SYMBOL_THETA = '\xB0';  // θ (░)
constexpr char NAD_SYMBOL_LAMBDA = '\xC5';  // λ (┼)
constexpr char NAD_SYMBOL_MU = '\xC6';     // μ (ã)
constexpr char NAD_SYMBOL_NU = '\xC7';     // ν (Ã)
constexpr char NAD_SYMBOL_RHO = '\xCB';    // ρ (╦)
constexpr char NAD_SYMBOL_PSI = '\xB8';    // ψ (©)
constexpr char NAD_SYMBOL_GREATER_EQUAL = '\xF2';  // ≥ (‗)

// Mark-up escapes inside listing lines (byte 0xCE and one character).
constexpr char NAD_ESCAPE_SUBSCRIPT[] = "\xCE\\";
constexpr char NAD_ESCAPE_SUPERSCRIPT[] = "\xCE/";
constexpr char NAD_ESCAPE_NORMAL[] = "\xCEr";
constexpr char NAD_ESCAPE_HEADING[] = "\xCEH";

// First line of the title table of the EC2, EC3 and EC6 print-outs.
extern const char NAD_PARAMETER_TITLE[];

// Title table: the title line and the plain name of the active set.
void Write_NAD_Title_Table(std::FILE* out, const char* title);
// Table naming the standard (Get_Standard_Name (code, 0, 0)); with_annex
// adds ", NA <set name>" (the EC2 building and EC3 tables).
void Write_NAD_Standard_Table(std::FILE* out, unsigned int code, int with_annex);
// Opening, column marks and header of a parameter table; the rows and
// "#END_OF_TEXT" are the caller's.
void Write_NAD_Parameter_Table_Head(std::FILE* out);

// Symbol text of a partial factor: γ, subscript, the index, back to normal,
// padded with blanks to 11 bytes (an index longer than 6 characters is cut
// there). size must be at least 12.
void Format_NAD_Gamma_Symbol(const char* index, char* buffer, std::size_t size);
// "              %-11.11s = %-5.2lf               %-40s\n": the factor's
// symbol at position 15, its value at 25 and the meaning at 45. Returns the
// result of the write.
int Write_NAD_Factor_Row(std::FILE* out, const char* index, double value, const char* meaning);

// Visibility of the row groups, the part common to every Eurocode: all
// count flags become 0; when the application filter is off, or the chosen
// application lists rule strings, flag k becomes Is_NAD_Rule_Shown
// (eurocode, k) and the result is 1. Otherwise the result is 0 and the
// Eurocode's own table by application number decides.
int Set_NAD_Rule_Flags(int eurocode, int* flags, int count);
void Set_All_NAD_Flags(int* flags, int count, int value);
