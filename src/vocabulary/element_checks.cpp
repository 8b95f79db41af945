// Interim: the element checkers only run the attribute checks; the checks
// of each element as a whole come with their own developer.
#include "document/document.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

void check_html_attributes(Document& doc, Node& element) { check_attributes(doc, element); }
void check_img_attributes(Document& doc, Node& element) { check_attributes(doc, element); }
void check_caption_attributes(Document& doc, Node& element) { check_attributes(doc, element); }
void check_area_attributes(Document& doc, Node& element) { check_attributes(doc, element); }
void check_table_attributes(Document& doc, Node& element) { check_attributes(doc, element); }
void check_script_attributes(Document& doc, Node& element) { check_attributes(doc, element); }
void check_style_attributes(Document& doc, Node& element) { check_attributes(doc, element); }
void check_link_attributes(Document& doc, Node& element) { check_attributes(doc, element); }
void check_form_attributes(Document& doc, Node& element) { check_attributes(doc, element); }
void check_meta_attributes(Document& doc, Node& element) { check_attributes(doc, element); }

}  // namespace ordane
