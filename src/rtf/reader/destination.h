#pragma once

// Where the text of a group goes.
namespace pelvano::rtf {

enum class Destination : unsigned char {
    Text,             // the document's text
    Skip,             // invisible: the whole group is passed over
    FontTable,        // \fonttbl entries
    ColorTable,       // \colortbl entries
    ListTable,        // \listtable definitions
    ListOverrides,    // \listoverridetable entries
    FieldInstruction, // \fldinst: the field's code, kept for hyperlinks
    FieldResult,      // \fldrslt: document text, a link when the field is a hyperlink
    Field,            // \field: holds the instruction and the result
    Picture,          // \pict data
    Numbering,        // {\*\pn ...}: the paragraph's bullet or numbering
    Alternatives,     // \upr: only the chosen branch is read
    Object,           // \object: alternatives, the whole group kept for the writer
    Chosen,           // \ud, \result: the branch of the enclosing alternatives that is read
};

} // namespace pelvano::rtf
