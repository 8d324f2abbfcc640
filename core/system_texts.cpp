/*
 * Defines the fixed texts: the question prompt, the cast button's two captions, and the refusal
 * box's text and caption.
 */
#include "core/system_texts.h"

const char* const kPromptText = "请输入要占卦的内容";
const char* const kReadyCaption = "开始推演 >>>";
const char* const kDescriptionCaption = "下面是卦象描述：";
const char* const kRefusalText = "请在上方编辑框中输入要占卦的内容！";
const char* const kRefusalCaption = "信息：";
