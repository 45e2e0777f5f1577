#include "editor/colorizer/syntax_tables.h"

namespace zv {
namespace {

const char* const kFace = "Courier New";

// Comma-separated, as the lists are kept; entries holding digits can never match a word
// (digits end a word) but stay listed.
const char* const kLanguageKeywords =
    "if,else,main,struct,__assume,enum,__multiple_inheritance,switch,auto,__except,"
    "__single_inheritance,template,__based,explicit,__virtual_inheritance,this,bool,extern,"
    "mutable,thread,break,false,naked,throw,case,__fastcall,namespace,true,catch,__finally,new,"
    "try,__cdecl,float,noreturn,__try,char,for,operator,typedef,class,friend,private,typeid,"
    "const,goto,protected,typename,const_cast,__asm,public,union,continue,inline,register,"
    "unsigned,__declspec,__inline,reinterpret_cast,using,declaration,directive,default,int,"
    "return,uuid,delete,__int8,short,__uuidof,dllexport,__int16,signed,virtual,dllimport,"
    "__int32,sizeof,void,do,__int64,static,volatile,double,__leave,static_cast,wmain,"
    "dynamic_cast,long,__stdcall,while";
const char* const kDirectives =
    "#define,#elif,#else,#endif,#error,#ifdef,#ifndef,#import,#include,#line,#pragma,#undef";
const char* const kPragmaNames =
    "alloc_text,comment,init_seg1,optimize,auto_inline,component,inline_depth,pack,bss_seg,"
    "data_seg,inline_recursion,pointers_to_members1,check_stack,function,intrinsic,setlocale,"
    "code_seg,hdrstop,message,vtordisp1,const_seg,include_alias,once,warning";

// Appends every piece between commas; the text after the last comma only when not empty.
void AppendKeywords(std::vector<KeywordEntry>& list, const std::string& commaList, int style) {
  std::size_t start = 0;
  // Each comma closes a piece, so adjacent commas give an empty word. For example, "a,,b" yields
  // "a", "", then "b".
  for (std::size_t comma; (comma = commaList.find(',', start)) != std::string::npos; start = comma + 1) {
    list.push_back({commaList.substr(start, comma - start), style});
  }
  // After "a,b" the loop stops with start at 2 and "b" is added here. After "a," start equals the
  // size and nothing more is added.
  if (start < commaList.size()) list.push_back({commaList.substr(start), style});
}

}  // namespace

std::vector<ColorStyle> BuildStyleTable() {
  // Indexes 0, 5, 6, 8, 9 and 10, and kPlainStyle (1), keep these black defaults; only the four
  // lines below change a colour.
  std::vector<ColorStyle> styles(kStyleCount, ColorStyle{RGB(0, 0, 0), kFace, 0, 10.0f});
  styles[kKeywordStyle].colour = RGB(0, 0, 255);
  styles[kDirectiveStyle].colour = RGB(192, 192, 192);
  styles[kPragmaStyle].colour = RGB(0, 0, 255);
  styles[kBracketStyle].colour = RGB(0, 0, 255);
  return styles;
}

std::vector<KeywordEntry> BuildKeywordList() {
  std::vector<KeywordEntry> list;
  // The append order is the search order, so a word listed in two strings takes the style of the
  // earlier one.
  AppendKeywords(list, kLanguageKeywords, kKeywordStyle);
  AppendKeywords(list, kDirectives, kDirectiveStyle);
  AppendKeywords(list, kPragmaNames, kPragmaStyle);
  return list;
}

}  // namespace zv
